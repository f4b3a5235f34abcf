#pragma once
// The chat emoticons of the emoticon page, in the page's order: each with
// its name, its picture and the text shortcuts that produce it (one to five).

#include <array>
#include <cstddef>
#include <string_view>

namespace termora::reference {

struct Emoticon {
    std::string_view name;
    std::string_view picture;                   // resources/emoticons/PICTURE.svg
    std::array<std::string_view, 5> shortcuts;  // unused places are empty

    std::size_t shortcutCount() const {
        std::size_t count = 0;
        while (count < shortcuts.size() && !shortcuts[count].empty()) ++count;
        return count;
    }
};

inline constexpr std::array<Emoticon, 28> kEmoticons = {{
    {"Smile", "smile", {":-)", ":)", ":]", "=)"}},
    {"Tongue", "tongue", {":-P", ":P", ":-p", ":p", "=P"}},
    {"Wink", "wink", {";-)", ";)"}},
    {"Grin", "grin", {":-D", ":D", "=D"}},
    {"Curly Lips", "curly-lips", {":3"}},
    {"Kiss", "kiss", {":-*", ":*"}},
    {"Grumpy", "grumpy", {">:(", ">:-("}},
    {"Glasses", "glasses", {"8-)", "8)", "B-)", "B)"}},
    {"Sunglasses", "sunglasses", {"8-|", "8|", "B-|", "B|"}},
    {"Upset", "upset", {">:O", ">:-O", ">:o", ">:-o"}},
    {"Confused", "confused", {"o.O", "O.o"}},
    {"Shark", "shark", {"(^^^)"}},
    {"Gasp", "gasp", {":-O", ":O", ":-o", ":o"}},
    {"Pacman", "pacman", {":v"}},
    {"Squint", "squint", {"-_-"}},
    {"Devil", "devil", {"3:)", "3:-)"}},
    {"Unsure", "unsure", {":/", ":-/", ":\\", ":-\\"}},
    {"Frown", "frown", {":-(", ":(", ":[", "=("}},
    {"Cry", "cry", {":'("}},
    // Named after Ada Lovelace.
    {"Ada", "ada", {":ada:"}},
    {"Robot", "robot", {":|]"}},
    {"Heart", "heart", {"<3"}},
    {"Angel", "angel", {"O:)", "O:-)"}},
    {"Kiki", "kiki", {"^_^"}},
    {"Penguin", "penguin", {"<(\")"}},
    {"42", "42", {":42:"}},
    {"Thumb Up", "thumb-up", {"(Y)"}},
    {"Poop", "poop", {":poop:"}},
}};

}  // namespace termora::reference

#pragma once
// The 16 x 16 pictures of the emoticon list, drawn for Termora: one per
// emoticon, in the list's order.

#include <QImage>

#include <cstddef>

namespace termora::reference {

inline constexpr int kEmoticonPictureSize = 16;

// The picture of the emoticon at the given position of kEmoticons, drawn
// with scale device pixels a pixel for dense screens.
QImage emoticonPicture(std::size_t row, int scale = 1);

}  // namespace termora::reference

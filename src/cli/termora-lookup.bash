# Bash completion for termora-lookup: its options, the names of the search
# methods and of the glossary's formats, and files for --explain.
_termora_lookup() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == -- ]] && return
    done
    case $prev in
        --method)
            COMPREPLY=($(compgen -W 'exact related text anagram' -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'text json csv markdown latex-acronym latex-acro latex-glossaries bib2gls markdown-abbr pandoc-acro vale definitions' -- "$cur"))
            return
            ;;
        --explain)
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --length)
            COMPREPLY=($(compgen -W '0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19' -- "$cur"))
            return
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--method --any-length --length --keys-only --count --json --no-remote --no-user --explain --format --help --version --' -- "$cur"))
    fi
}
complete -F _termora_lookup termora-lookup

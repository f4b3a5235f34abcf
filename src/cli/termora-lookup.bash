# Bash completion for termora-lookup: its options, the names of the search
# methods, of the glossary's formats and of the export formats, files for
# --explain and folders for --export.
_termora_lookup() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == -- ]] && return
    done
    if [[ $COMP_CWORD -ge 3 && ${COMP_WORDS[COMP_CWORD-2]} == --export ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
        return
    fi
    case $prev in
        --export)
            COMPREPLY=($(compgen -W 'dictd stardict tsv csv' -- "$cur"))
            return
            ;;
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
        COMPREPLY=($(compgen -W '--method --any-length --length --keys-only --count --json --no-remote --no-user --explain --format --export --only-user --help --version --' -- "$cur"))
    fi
}
complete -F _termora_lookup termora-lookup

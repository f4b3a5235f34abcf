# Bash completion for termora: its options; a TERM is free text.
_termora() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word == -- ]] && return
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--selection --help --version --' -- "$cur"))
    fi
}
complete -F _termora termora

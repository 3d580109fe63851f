#!/bin/sh
# Writes the manual page: the template with the program's own --help texts
# set in as its option and command sections, so that the page and the
# program never disagree; OUTPUT.gz beside it is the page as it is installed.
# Usage: make_manpage.sh PROGRAM TEMPLATE OUTPUT VERSION
set -eu
program=$1 template=$2 output=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The help of the program, then that of each command it lists.
"$program" --help > "$work/help"
{
  echo "@@MAIN"
  cat "$work/help"
  sed -n '/^commands:/,$p' "$work/help" | sed -n 's/^  \([a-z][a-z0-9-]*\)  *\(.*\)$/\1 \2/p' |
  while read -r name description; do
    echo "@@COMMAND $name $description"
    "$program" "$name" --help
  done
} > "$work/stream"

date=$(date -u -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}" +%Y-%m-%d)

awk -v optionsFile="$work/options" -v commandsFile="$work/commands" '
function esc(s) { gsub(/\\/, "\\e", s); sub(/^[.'"'"']/, "\\\\\\&&", s); return s }
function dash(s) { s = esc(s); gsub(/-/, "\\-", s); return s }
# "--threads N" as bold option and italic argument; "s, h" all bold.
function term(t,    n) {
  n = index(t, " ")
  if (substr(t, 1, 1) == "-" && n > 0) return "\\fB" dash(substr(t, 1, n - 1)) "\\fR \\fI" esc(substr(t, n + 1)) "\\fR"
  return "\\fB" dash(t) "\\fR"
}
function flushItem() { if (item != "") { print ".TP\n" item "\n" esc(text) > optionsFile } item = ""; text = "" }

/^@@MAIN/ { section = "main"; mode = "skip"; next }
/^@@COMMAND / {
  flushItem(); section = "command"
  cmd = $2; ncmd++; names[ncmd] = cmd
  d = $0; sub(/^@@COMMAND [^ ]+ /, "", d); summary[cmd] = d
  cli[cmd] = 0; mode = "head"; next
}
section == "main" {
  if ($0 ~ /^commands:/) { flushItem(); section = "done"; next }
  if ($0 ~ /^usage:/ || $0 ~ /^ +or:/) { flushItem(); mode = "skip"; next }
  if ($0 ~ /^  [^ ]/) {
    flushItem(); line = substr($0, 3); n = match(line, /  +/)
    item = term(n ? substr(line, 1, n - 1) : line); text = n ? substr(line, n + RLENGTH) : ""; mode = "item"; next
  }
  if ($0 ~ /^   +/ && mode == "item") { t = $0; sub(/^ +/, "", t); text = text " " t }
  next
}
section == "command" {
  if ($0 ~ /^Options:/) { cli[cmd] = 1; mode = "options"; next }
  if (mode == "options" && $0 ~ /^  -/) {
    line = substr($0, 3); n = index(line, " ")
    if (n == 0) { name = line; rest = "" } else { name = substr(line, 1, n - 1); rest = substr(line, n) }
    if (name ~ /(^|,)--help$/) next
    type = ""
    if (rest !~ /^  / && rest != "") { rest = substr(rest, 2); m = index(rest, " "); type = m ? substr(rest, 1, m - 1) : rest; rest = m ? substr(rest, m) : "" }
    sub(/^ +/, "", rest); gsub(/,/, ", ", name)
    entry = ".TP\n\\fB" dash(name) "\\fR" (type == "" ? "" : " \\fI" esc(type) "\\fR") "\n" esc(rest)
    nopt[cmd]++; opt[cmd, nopt[cmd]] = entry; seen[entry]++
    next
  }
  if (mode == "options" && $0 ~ /^   +/ && nopt[cmd] > 0) { t = $0; sub(/^ +/, "", t); opt[cmd, nopt[cmd]] = opt[cmd, nopt[cmd]] " " esc(t); next }
  if (mode == "head") {
    if ($0 ~ /^[Uu]sage: /) { u = $0; sub(/^[Uu]sage: /, "", u); usage[cmd] = u }
    else if ($0 != "" && $0 != summary[cmd]) { t = $0; sub(/^ +/, "", t); more[cmd] = more[cmd] (more[cmd] == "" ? "" : " ") t }
  }
  next
}
END {
  flushItem()
  ncli = 0; for (i = 1; i <= ncmd; i++) if (cli[names[i]]) ncli++
  # Options every command with options has are listed once, first.
  if (ncli >= 2) {
    print ".PP\nEvery command that takes options takes these:" > commandsFile
    for (i = 1; i <= ncmd && !done; i++) if (cli[names[i]]) {
      c = names[i]; done = 1
      for (k = 1; k <= nopt[c]; k++) if (seen[opt[c, k]] == ncli) print opt[c, k] > commandsFile
    }
    print ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nLists the options of the command and exits." > commandsFile
  }
  for (i = 1; i <= ncmd; i++) {
    c = names[i]
    print ".SS \"hilalix " dash(c) "\"" > commandsFile
    if (usage[c] != "") print ".B \"" dash(usage[c]) "\"\n.br" > commandsFile
    print esc(more[c] == "" ? summary[c] : more[c]) > commandsFile
    for (k = 1; k <= nopt[c]; k++) if (ncli < 2 || seen[opt[c, k]] < ncli) print opt[c, k] > commandsFile
  }
}' "$work/stream"

awk -v version="$version" -v date="$date" -v optionsFile="$work/options" -v commandsFile="$work/commands" '
/^@OPTIONS@$/ { while ((getline l < optionsFile) > 0) print l; next }
/^@COMMANDS@$/ { while ((getline l < commandsFile) > 0) print l; next }
{ gsub(/@VERSION@/, version); gsub(/@DATE@/, date); print }' "$template" > "$output.tmp"
mv "$output.tmp" "$output"
gzip -9n -c "$output" > "$output.gz"

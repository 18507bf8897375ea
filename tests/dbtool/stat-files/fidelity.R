# The canonical dump (see fidelity.py) of a .sav read by foreign's read.spss
# or of a .dta read by readstata13's read.dta13: Rscript fidelity.R FILE
args <- commandArgs(trailingOnly = TRUE)
file <- args[1]
shortest <- function(x) ifelse(is.na(x), "", trimws(as.character(x)))
out <- character()
if (grepl("\\.sav$", file)) {
  suppressWarnings(library(foreign))
  d <- suppressWarnings(read.spss(file, to.data.frame = FALSE, use.value.labels = FALSE, trim.factor.names = TRUE))
  names <- names(d)
  varlabels <- attr(d, "variable.labels")
  valuelabels <- lapply(names, function(n) attr(d[[n]], "value.labels"))
} else {
  suppressWarnings(library(readstata13))
  d <- read.dta13(file, convert.factors = FALSE)
  names <- names(d)
  varlabels <- attr(d, "var.labels")
  table <- attr(d, "label.table")
  sets <- attr(d, "val.labels")
  valuelabels <- lapply(seq_along(names), function(i) if (sets[i] != "") table[[sets[i]]] else NULL)
}
for (i in seq_along(names)) out <- c(out, paste0("VAR ", tolower(names[i]), "|", trimws(varlabels[i])))
vals <- character()
for (i in seq_along(names)) {
  v <- valuelabels[[i]]
  if (length(v) > 0) vals <- c(vals, paste0("VAL ", tolower(names[i]), "|", trimws(as.character(v)), "|", trimws(names(v))))
}
out <- c(out, sort(vals, method = "radix"))
n <- length(d[[1]])
columns <- lapply(names, function(nm) shortest(d[[nm]]))
for (r in seq_len(n)) out <- c(out, paste0("ROW ", paste(sapply(columns, function(col) col[r]), collapse = "|")))
writeLines(out)

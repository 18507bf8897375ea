# What R reads from the session's files: haven, foreign and readstata13 for
# the SPSS and Stata files, read.csv for the CSV file.
suppressMessages({
  library(haven)
  library(foreign)
  library(readstata13)
})
options(width = 200)
show <- function(title, x) {
  cat("==", title, "\n")
  print(x)
}
sav <- haven::read_sav("work.sav", user_na = TRUE)
show("haven::read_sav: columns", sapply(sav, function(c) class(c)[1]))
show("haven::read_sav: data", as.data.frame(haven::zap_labels(sav)))
for (n in names(sav)) {
  l <- attr(sav[[n]], "label")
  v <- attr(sav[[n]], "labels")
  if (!is.null(l)) cat(n, "label:", l, "\n")
  if (!is.null(v)) for (k in seq_along(v)) cat("  ", v[[k]], "=", names(v)[k], "\n")
  if (!is.null(attr(sav[[n]], "na_range"))) cat("  user-missing:", attr(sav[[n]], "na_range"), "\n")
}
show("foreign::read.spss", foreign::read.spss("work.sav", to.data.frame = TRUE))
show("foreign::read.dta", foreign::read.dta("work.dta"))
dta <- foreign::read.dta("work.dta", convert.factors = FALSE)
show("foreign::read.dta: variable labels", attr(dta, "var.labels"))
show("foreign::read.dta: value labels", attr(dta, "label.table"))
show("readstata13::read.dta13", readstata13::read.dta13("work.dta"))
d13 <- readstata13::read.dta13("work.dta", convert.factors = FALSE)
show("readstata13: storage types", attr(d13, "types"))
show("haven::read_dta", as.data.frame(haven::as_factor(haven::read_dta("work.dta"))))
csv <- read.csv("work.csv", header = TRUE, stringsAsFactors = FALSE)
show("read.csv", csv)
show("read.csv: classes", sapply(csv, class))

# Four invented societies with an answer whose refusals and questions not
# asked are Stata's tagged missing values .a and .b, each with its label,
# written by haven as tagged.dta (Stata 14 format, 118).
# Run: Rscript tagged.R (in this folder).
library(haven)
answer <- labelled(c(1, 2, tagged_na("a"), tagged_na("b")),
                   c(Yes = 1, No = 2, Refused = tagged_na("a"), "Not asked" = tagged_na("b")),
                   label = "Answer")
d <- data.frame(society = c("Aluna", "Borek", "Cimmu", "Daska"), stringsAsFactors = FALSE)
d$answer <- answer
write_dta(d, "tagged.dta", version = 14)

# An invented survey of five societies, written by R as survey.dta (foreign's
# write.dta, Stata 10 format) and survey13.dta (readstata13's save.dta13,
# Stata 13 format). Run: Rscript survey.R (in this folder).
library(foreign)
library(readstata13)
d <- data.frame(
  society = c("Aluna", "Borek", "Cimmu", "Daska", "Evvi"),
  latitude = c(10.5, -20.25, 35, NA, 5.75),
  longitude = c(100.5, 30, -70.25, 12, 150),
  marriage = factor(c("Monogamy", "Polygyny", "Polygyny", NA, "Monogamy"),
                    levels = c("Monogamy", "Polygyny", "Polyandry")),
  descent = factor(c("Patrilineal", "Matrilineal", "Bilateral", "Bilateral", "Patrilineal")),
  altitude = c(120.5, 2300, 15.25, 870, 4100),
  stringsAsFactors = FALSE)
attr(d, "var.labels") <- c("Society", "Latitude", "Longitude", "Marriage form", "Descent rule",
                           "Altitude (m)")
write.dta(d, "survey.dta", version = 10L)
attr(d, "var.labels") <- NULL
d13 <- d
attr(d13, "var.labels") <- c("Society", "Latitude", "Longitude", "Marriage form", "Descent rule",
                             "Altitude (m)")
save.dta13(d13, "survey13.dta", version = 13)

# The p values of the tables that crosstabs.sps lists, at full precision, and
# Fisher's exact test (two-sided) of the 2 x 2 ones, over the same codes.
# Run from this folder:  Rscript pvalues.R > pvalues.txt
d <- read.csv("codes.csv", colClasses = "character")
codes <- function(v) { x <- d[[paste0("v", v)]]; ifelse(x == "" | grepl("^-", x), NA, x) }
show <- function(r, c, keep = rep(TRUE, nrow(d))) {
  t <- table(codes(r)[keep], codes(c)[keep])
  t <- t[rowSums(t) > 0, colSums(t) > 0, drop = FALSE]
  if (nrow(t) < 2 || ncol(t) < 2) { cat(sprintf("v%d x v%d: no statistics\n", r, c)); return(invisible(NULL)) }
  e <- outer(rowSums(t), colSums(t)) / sum(t)
  x2 <- sum((t - e)^2 / e)
  g2 <- 2 * sum(ifelse(t > 0, t * log(t / e), 0))
  df <- (nrow(t) - 1) * (ncol(t) - 1)
  f <- if (nrow(t) == 2 && ncol(t) == 2) sprintf(" fisher %.10f", fisher.test(t)$p.value) else ""
  cat(sprintf("v%d x v%d: N %d pearson %.10f p %.10f lr %.10f p %.10f%s\n", r, c, sum(t), x2,
              pchisq(x2, df, lower.tail = FALSE), g2, pchisq(g2, df, lower.tail = FALSE), f))
}
show(1, 2)
show(4, 2)
show(1, 3)
show(4, 3)
show(1, 5)
show(4, 5)
show(1, 7)
show(4, 7)
show(3, 1, d$v6 == "1")
show(3, 1, d$v6 == "2")
show(3, 1, d$v6 == "3")
show(2, 1)
show(3, 1)
show(4, 1)
show(3, 2)
show(4, 2)
show(4, 3)

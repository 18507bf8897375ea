* The statistics of the cross-tabulations that the --stats sessions show,
* over the fixture's codes (codes.csv, written by make_fixture.py --csv).
* Run from this folder:  pspp crosstabs.sps -O format=csv -o pspp.csv
* Codes "-1" to "-9" are missing values, " ." an empty field; the letters of
* variable 5 become numbers (the chi-square figures do not depend on them).
SET FORMAT=F12.6.
DATA LIST LIST (",") FILE="codes.csv" SKIP=1 /case v1 v2 v3 v4 (F2.0) v5 (A1) v6 v7 (F2.0).
MISSING VALUES v1 v2 v3 v4 v6 v7 (LO THRU -1).
RECODE v5 ('A'=1) ('B'=2) ('C'=3) INTO v5n.
EXECUTE.

* stats-xtab-pairs: rows 1 and 4 by columns 2, 3, 5 and 7.
CROSSTABS /TABLES=v1 BY v2 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v2 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v1 BY v3 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v3 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v1 BY v5n /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v5n /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v1 BY v7 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v7 /STATISTICS=CHISQ PHI GAMMA.

* stats-xtab-control: row 3 by column 1 within each code of control variable 6.
TEMPORARY.
SELECT IF v6 = 1.
CROSSTABS /TABLES=v3 BY v1 /STATISTICS=CHISQ PHI GAMMA.
TEMPORARY.
SELECT IF v6 = 2.
CROSSTABS /TABLES=v3 BY v1 /STATISTICS=CHISQ PHI GAMMA.
TEMPORARY.
SELECT IF v6 = 3.
CROSSTABS /TABLES=v3 BY v1 /STATISTICS=CHISQ PHI GAMMA.

* stats-xtab-triangle: the triangle of variables 1 to 4.
CROSSTABS /TABLES=v2 BY v1 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v3 BY v1 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v1 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v3 BY v2 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v2 /STATISTICS=CHISQ PHI GAMMA.
CROSSTABS /TABLES=v4 BY v3 /STATISTICS=CHISQ PHI GAMMA.

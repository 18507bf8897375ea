* An invented survey of six communities, written by PSPP as survey.sav and survey.por.
* Run: pspp survey.sps (in this folder).
DATA LIST LIST /name (A16) region (F4.0) lat lon (F8.2) subsist (F4.0) rain (F8.2) famsize (F4.0)
  sex (A1) notes (A20) popul (F8.0).
BEGIN DATA
"Tarvo" 1 61.5 23.75 2 640.5 5 "F" "river village" 120
"Mesko" 2 -3.25 36.5 3 1210.25 7 "M" "highland" 300
"Olani" 1 60.0 25.0 -9 480 4 "F" "coast" 100
"Ruvik" 3 14.5 -17.25 1 220.75 99 "M" "" 200
"Bekta" 2 -1.0 37.75 3 1500 6 "" "market town" 1000
"Sirra" 3 13.0 -16.0 2 . 3 "F" "dry season camp" 5
END DATA.
VARIABLE LABELS name "Community name" region "Region" lat "Latitude" lon "Longitude"
  subsist "Main subsistence activity" rain "Annual rainfall (mm)" famsize "Mean family size"
  sex "Sex of the informant" notes "Field notes" popul "Population".
VALUE LABELS region 1 "Northern lakes" 2 "Eastern highlands" 3 "Western coast"
  /subsist 1 "Fishing" 2 "Farming" 3 "Herding" -9 "Not known"
  /famsize 99 "Not asked"
  /sex "F" "Female" "M" "Male"
  /popul 5 "Camp" 100 "Hamlet" 120 "Hamlet" 200 "Village" 300 "Village" 1000 "Town".
MISSING VALUES subsist (-9) famsize (99).
FORMATS lat lon (F8.2) rain (F8.2) subsist famsize popul region (F4.0).
SAVE OUTFILE="survey.sav".
EXPORT OUTFILE="survey.por".

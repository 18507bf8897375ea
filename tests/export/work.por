0000000000000000000000000000000000000000ASCII SPSS PORT FILE                    
00000000000000000000000000000000000000000000000000000000000000000000000000000000
00000000000000000000000000000000000000000000000000000000000000000000000000000000
0000000000000000000000000123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst
uvwxyz .<(+|&[]!$*);^-/|,%_>?`:#@'="000000~000000000000000000000{}\0000000000000
00000000000000000000000000000000000000000000000000000000SPSSPORTA8/202612316/191
54618/ReadStat317/https://github.com/WizardMac/ReadStat4C/51K/70/4/CASE5/8/0/5/8
/0/CB/Case number72/2/ID1/2/0/1/2/0/CG/ID in the source7J/4/NAME1/J/0/1/J/0/C4/N
ame7G/6/REGION1/G/0/1/G/0/C6/Region70/8/LATITUDE5/8/3/5/8/3/C8/Latitude70/8/LONG
ITUD5/8/3/5/8/3/C9/Longitude70/2/V15/8/0/5/8/0/C1H/Settlement pattern (recoded: 
dichotomized at 2)70/2/V25/8/0/5/8/0/CH/Ranked leadership70/2/V35/8/0/5/8/0/CA/G
roup size70/6/V3_RAW5/8/2/5/8/2/CL/Group size: raw value70/2/V45/8/0/5/8/0/C1N/M
arriage residence (recoded: values recoded: 3 to -9)70/2/V55/8/0/5/8/0/C14/Rites
 of passage, and their lengthD1/2/V12/0/1O/code 1: Nomadic: Moves camp all year,
 "following" game1/2+1/codes 2-3: Seasonal: Two or more camps a year, Sedentary:
 StD1/2/V23/0/G/None: No leaders1/19/was 100: Hereditary: Leaders by descent2/19
/was ab: Elected: Leaders chosen by voteD1/2/V32/1/O/40 persons (2 societies)7/P
/250.5 persons (1 society)D1/2/V43/-9/M/was Neolocal: Neolocal1/14/Patrilocal: W
ith the husband's kin2/11/Matrilocal: With the wife's kinD1/2/V52/1/O/Short: Les
s than a month2/L/Long: A month or moreE0/F1/2/S1J/Aramu              G/Western 
LowlandsC.F/-3.7F/1/1/1/1A/1/*.2/2/S2J/Belk, Northern     G/Northern Coast  21.0
8TTTTTTTSOMKIRCJRTITE0COQTSEKOP9HCQOPMGMM0S3MF/-5B.GF00000006LBNG64N76BFR1P7LD4A
9GI57G9GFL2OB7F/0/2/7/8A.F/2/*.3/2/S3J/Tj?va              G/Western Lowlands-13.
QTTTTTTTTT4ON96LR2PDGMQ0HNH366956P9695G3BSHOB7F/I.BTTTTTTTTT4ON96LR2PDGMQ0HNH366
956P9695G3BSHOB7F/1/0/1/1A/*.*.4/2/S4J/Osko? River people G/Northern Coast  *.*.
1/*.*.*.*.*.5/2/S5J/Wunai              G/                0/5T.R000000003AKQN32BI
I5MSFRIPLH54N92IN4N7PGC5IMF/*.*.*.*.*.2/ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ

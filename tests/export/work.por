0000000000000000000000000000000000000000ASCII SPSS PORT FILE                    
00000000000000000000000000000000000000000000000000000000000000000000000000000000
00000000000000000000000000000000000000000000000000000000000000000000000000000000
0000000000000000000000000123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst
uvwxyz .<(+|&[]!$*);^-/|,%_>?`:#@'="000000~000000000000000000000{}\0000000000000
00000000000000000000000000000000000000000000000000000000SPSSPORTA8/202612316/192
73218/ReadStat317/https://github.com/WizardMac/ReadStat4C/51K/70/4/CASE5/8/0/5/8
/0/CB/Case number72/2/ID1/2/0/1/2/0/CG/ID in the source7J/4/NAME1/J/0/1/J/0/C4/N
ame7G/6/REGION1/G/0/1/G/0/C6/Region70/3/LAT5/8/3/5/8/3/C8/Latitude70/3/LON5/8/3/
5/8/3/C9/Longitude70/2/V15/8/0/5/8/0/C1H/Settlement pattern (recoded: dichotomiz
ed at 2)70/2/V25/8/0/5/8/0/CH/Ranked leadership70/2/V35/8/0/5/8/0/CA/Group size7
0/6/V3_RAW5/8/2/5/8/2/CL/Group size: raw value70/2/V45/8/0/5/8/0/C1N/Marriage re
sidence (recoded: values recoded: 3 to -9)70/2/V55/8/0/5/8/0/C14/Rites of passag
e, and their lengthD1/2/V12/0/1O/code 1: Nomadic: Moves camp all year, "followin
g" game1/2+1/codes 2-3: Seasonal: Two or more camps a year, Sedentary: StD1/2/V2
3/0/G/None: No leaders1/19/was 100: Hereditary: Leaders by descent2/19/was ab: E
lected: Leaders chosen by voteD1/2/V32/1/O/40 persons (2 societies)7/P/250.5 per
sons (1 society)D1/2/V43/-9/M/was Neolocal: Neolocal1/14/Patrilocal: With the hu
sband's kin2/11/Matrilocal: With the wife's kinD1/2/V52/1/O/Short: Less than a m
onth2/L/Long: A month or moreE0/F1/2/S1J/Aramu              G/Western LowlandsC.
F/-3.7F/1/1/1/1A/1/*.2/2/S2J/Belk, Northern     G/Northern Coast  21.08TTTTTTTSO
MKIRCJRTITE0COQTSEKOP9HCQOPMGMM0S3MF/-5B.GF00000006LBNG64N76BFR1P7LD4A9GI57G9GFL
2OB7F/0/2/7/8A.F/2/*.3/2/S3J/Tj?va              G/Western Lowlands-13.QTTTTTTTTT
4ON96LR2PDGMQ0HNH366956P9695G3BSHOB7F/I.BTTTTTTTTT4ON96LR2PDGMQ0HNH366956P9695G3
BSHOB7F/1/0/1/1A/*.*.4/2/S4J/Osko? River people G/Northern Coast  *.*.1/*.*.*.*.
*.5/2/S5J/Wunai              G/                0/5T.R000000003AKQN32BII5MSFRIPLH
54N92IN4N7PGC5IMF/*.*.*.*.*.2/ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ

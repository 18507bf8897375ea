ASCII SPSS PORT FILE                    ASCII SPSS PORT FILE                    
ASCII SPSS PORT FILE                    ASCII SPSS PORT FILE                    
ASCII SPSS PORT FILE                    0000000000000000000000000000000000000000
0000000000000000000000000123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst
uvwxyz .<(+|&[]!$*);^-/|,%_>?`:$@'="000000~-0000123456789000-()0{}\0000000000000
00000000000000000000000000000000000000000000000000000000SPSSPORTA8/202612256/090
3211E/GNU pspp 1.6.23J/x86_64-pc-linux-gnu4A/5B/7G/4/NAME1/G/0/1/G/0/CE/Communit
y name70/6/REGION5/4/0/5/4/0/C6/Region70/3/LAT5/8/2/5/8/2/C8/Latitude70/3/LON5/8
/2/5/8/2/C9/Longitude70/7/SUBSIST5/4/0/5/4/0/8-9/CP/Main subsistence activity70/
4/RAIN5/8/2/5/8/2/CK/Annual rainfall (mm)70/7/FAMSIZE5/4/0/5/4/0/839/CG/Mean fam
ily size71/3/SEX1/1/0/1/1/0/CK/Sex of the informant7K/5/NOTES1/K/0/1/K/0/CB/Fiel
d notes70/5/POPUL5/4/0/5/4/0/CA/PopulationD1/6/REGION3/1/E/Northern lakes2/H/Eas
tern highlands3/D/Western coastD1/7/SUBSIST4/-9/9/Not known1/7/Fishing2/7/Farmin
g3/7/HerdingD1/7/FAMSIZE1/39/9/Not askedD1/3/SEX2/1/F6/Female1/M4/MaleD1/5/POPUL
6/5/4/Camp3A/6/Hamlet40/6/Hamlet6K/7/VillageA0/7/Village13A/4/TownFG/Tarvo      
     1/21.F/N.MF/2/LA.F/5/1/FK/river village       40/G/Mesko           2/-3.7F/
16.F/3/1AA.7F/7/1/MK/highland            A0/G/Olani           1/20/P/-9/G0/4/1/F
K/coast               3A/G/Ruvik           3/E.F/-H.7F/1/7A.MF/39/1/MK/         
           6K/G/Bekta           2/-1/17.MF/3/1K0/6/1/ K/market town         13A/
G/Sirra           3/D/-G/2/*.3/1/FK/dry season camp     5/ZZZZZZZZZZZZZZZZZZZZZZ

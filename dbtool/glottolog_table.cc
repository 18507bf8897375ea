// Written by tools/make_glottolog.py from the Glottolog 5.1 catalogue
// (Hammarstrom, Forkel, Haspelmath & Bank, CC BY 4.0; see THIRD-PARTY.md);
// do not edit.
#include "dbtool/glottolog.h"

namespace korvel::db {

// clang-format off
const std::string_view GlottologTable = R"glottolog(
0f abkh1242 Abkhaz-Adyge
1f abkh1243
2l abaz1241 Abaza	ashk1247 bezs1238 tapa1256
2l abkh1244 Abkhaz	abzh1238 bzyb1238 samu1242
1f circ1239
2l kaba1278 Kabardian	grea1271
2l adyg1241 West Circassian	abad1240 bezh1247 natu1243 shap1240 temi1249 xaku1238
1l ubyk1235 Ubykh
0f surm1244 Surmic
1l maja1242 Majang
1f sout2836
2f sout2837
3l kweg1241 Kwegu	mugu1242 yidi1251
3f past1248
4l meen1242 Me'en	bodi1253 tish1239
4f suri1266
5l murs1242 Mursi
5l suri1267 Tirma-Chai	chai1252 tirm1240
2f sout2838
3f baal1234
4l kaci1244 Kacipo-Balesi	bale1254 kaci1245 kich1261 suri1268 west2496 zilm1238
4l ngaa1241 Ngaalam
3f didi1256
4f didi1257
5l didi1258 Didinga
5l nari1240 Narim
4l murl1244 Murle	boma1247 loti1239 olam1240
4l tenn1246 Tennet
0f tama1329 Tamaic
1l mara1396 Mararit	abou1238 nucl1447
1f tama1330
2l miis1236 Miisiirii
2f tama1368
3l assa1269 Assangori	eren1239 girg1241 mura1270 sebu1242 sung1270 wala1265
3l tama1331 Tama (Chad)	girg1242 haur1242 orra1238 tama1332
0f yare1250 Yareban
1f dori1247
2l anem1248 Aneme Wake	auwa1241 buni1247 doma1263 jari1243 mori1270
2l moik1239 Moikodi
1f yare1251
2l bari1290 Bariji
2l nawa1258 Nawaru
2l yare1248 Yareba
0f monu1249 Bogia
1l lila1246 Lilau
1l nucl1458 Monumbo
0f tebe1251 Teberan
1l dadi1250 Dadibi	erav1243
1l folo1238 Folopa	aure1239 bara1374 boro1278 keba1251 kewa1247 pupi1239 rooo1240 sesa1245 sili1248 sope1239 suri1271 tebe1252 wara1301
0f sali1297 Saliban
1f maco1238
2l maco1239 Maco
2l piar1243 Piaroa
1l sali1298 Sáliba
0f hibi1242 Hibito-Cholon
1l chol1284 Cholón
1l hibi1243 Hibito
0f kiwa1251 Kiwaian
1l bamu1257 Bamu	gama1254 lowe1421 nuhi1238 sisi1249 uppe1434
1l nort2930 Northeast Kiwai	arig1248 giba1246 kope1239 uram1241
1l sout2949 Southern Kiwai	coas1298 daru1245 doum1239 east2521 isla1274 sout2950
1f tura1266
2l kere1286 Kerewo	giba1247
2l mori1271 Morigi
1l wabo1241 Waboda
0f paho1240 Pahoturi
1l agob1244 Agob-Ende-Kawam	agob1245 ende1235 kawa1281
1l idii1243 Idi-Taeme	nucl1597 tame1238
0f araw1282 Arawan
1l arua1263 Arawá (Amazonas State)
1f madi1262
2l jama1261 Madi	bana1307 east2800 jara1276
2f madi1263
3l culi1244 Culina	juru1257 tuku1255
3l deni1241 Deni	bomf1238 inau1238 mamo1239 paui1240
1l paum1247 Paumari	kuru1310 paum1248 uaia1240
1l suru1263 Suruahá
0f cent2225 Central Sudanic
1f lend1246
2f bale1255
3l lend1245 Lendu	cent2349 djad1245 pidh1238 rrkp1234 sout3289 tadh1238
3l ndru1234 Ndrulo	ddra1238 njaw1238
2l ngit1239 Ngiti	cent2348 nort3306 sout3288
1f mang1393
2l lomb1254 Lombi
2f mang1424
3l asoa1238 Asoa
3l mang1394 Mangbetu	make1250 male1283 meje1239 nucl1420 popo1291
1f memb1239
2f mang1425
3f lese1245
4l bend1260 Bendi
4l efee1239 Efe
4l lese1243 Lese	arum1242 fare1242 lese1244 ndes1238 vuku1238
4l mvub1239 Mvuba
3l mamv1243 Mamvu	amen1243 nucl1421
3l mang1396 Mangbutu	andi1256 angw1242 maku1275
2l ndoo1242 Ndo	avar1257 memb1238 okeb1238
2f uncl1501
3l birr1240 Birri	mbot1238 mung1268
1f moru1252
2f cent2043
3l arin1244 Aringa
3l avok1242 Avokaya	ajug1238 avok1243 nort2812 ojil1238
3f kali1312
4l keli1248 Keliko	didi1255 dogo1296 east2417 west2490
4l omii1238 Omi
3l logo1259 Logo	bari1282 bhag1238 doka1243 loly1238 obil1238 ogam1238
3l lugb1240 Lugbara	abed1238 alur1249 arua1259 luuu1243 mara1394 nioo1239 otsh1238 tere1275 zaki1238
2l moru1253 Moru	agii1244 andr1247 bali1276 kadi1246 laka1253 miza1238 moru1254
2f sout2827
3l madi1260 Ma'di	adju1239 buru1300 loka1255 moyo1239 pand1265
3l olub1238 Olu'bo
3l sout2828 Southern Ma'di	ogok1238 okol1240 rigb1238
1f sara1341
2f moro1282
3l baka1274 Baka (South Sudan)
3f moro1293
4l beli1257 Beli (South Sudan)	bahr1243 sopi1241 wulu1239
4f gber1234
5l mitt1253 Mittu
5l moda1242 Mo'da
5l moro1284 Morokodo	biti1246 madu1246 nucl1428
4f lori1239
5l jurm1239 Jur Modo	modo1248 wetu1238 wira1263
5l nyam1279 Nyamusa-Molo	molo1259 nyam1280
2l bong1285 Bongo	bung1266 buse1238 tonj1245
2f sbbo1237
3f nucl1719
4f ferg1237
5l gula1266 Gula (Central African Republic)	bubu1235 fong1243 gula1267 koto1271 koyo1246 mele1249 mere1241 mere1247 molo1258 motm1238 ngur1264 sarr1245 zura1238
5l kara1482 Kara (Central African Republic)	bubu1234 ngur1266
4f ndug1243
5l luto1241 Lutos	kong1291 nduk1240 nucl1423 wada1261
5l vale1250 Vale	nucl1422 tana1279
4f sara1349
5f bagi1248
6l bagi1246 Bagirmi	bang1360 damm1238 goll1238 kiba1246
6l keng1240 Kenga	bana1284 bana1285 bidj1247 bolo1265 ceng1238
6f moro1296
7f bayo1261
8l gula1269 Gula (Chad)
8l moro1281 Morom	bayo1257 morb1238 nucl1426
7l jaya1242 Jaya
7f naba1258
8l bera1261 Berakou	bolo1264 mana1291 mond1264 yiry1246
8l naba1253 Naba	bila1256 kuka1247 medo1242
5f cent2044
6f sara1344
7l gula1268 Gulay	nucl1424 penn1241
7l horo1247 Horo
7l sarr1246 Sar	maji1238 narr1278 nooo1238
6f sara1345
7f gore1234
8l kaba1281 Kaba	kaba1293 laka1252
8l laka1254 Laka (Chad)	bemo1238 goul1238 main1274 mang1397 paii1251
7l ngam1268 Ngambay	bema1240 beno1238 kere1284 lara1259 muru1268
6f sara1346
7f bedi1236
8l gorr1238 Gor	bodo1273 yamo1247
8l mang1398 Mango
8l bedj1245 Nangnda	bebo1242 nucl1425 yomm1243
7f sido1234
8l dagb1248 Dagba
8l mbay1241 Mbay	bbat1238 bede1243 bedj1244 kann1257 moug1238 ngok1244
8l ngam1269 Ngam	klee1238 konn1243 ngam1270 ngam1271 ngam1272
5f sara1318
6f barh1234
7l furu1242 Furu
7f sara1348
8l sara1319 Sara Kaba
8l sara1322 Sara Kaba Deme	kuru1304 mara1395 siim1238
8l sara1321 Sara Kaba Náà	bang1359 dunj1238 naaa1246 tiee1238
6f koul1239
7l disa1239 Dissa-Canton Mufa
7l kulf1238 Kulfa	kurm1244 sooo1255
3l yulu1243 Yulu-Binga	bing1248 nucl1427
2l siny1243 Sinyar
0f otom1299 Otomanguean
1f east2557
2f amuz1253
3f amuz1254
4l guer1243 Guerrero Amuzgo
4l ipal1235 Ipalapa Amuzgo
4l sanp1260 San Pedro Amuzgos Amuzgo
3f mixt1422
4f mixt1423
5f cuic1234
6l tepe1280 Tepeuxila Cuicatec	sant1437
6l teut1235 Teutila Cuicatec
5f mixt1427
6l amol1236 Amoltepec Mixtec
6f cent2266
7l nort2986 Northwest Oaxaca Mixtec
7l sila1250 Silacayoapan Mixtec	sans1274
6f coas1316
7f east2746
8l chay1249 Chayuco Mixtec
8l jami1235 Jamiltepec Mixtec
8l tutu1243 Tututepec Mixtec	sant1441
7l ixta1235 Ixtayutla Mixtec
7f west2832
8l pino1237 Pinotepa Nacional Mixtec
8l sanj1281 San Juan Colorado Mixtec
8l sant1436 Santa María Zacatepec Mixtec
6f east2735
7l diux1235 Diuxi-Tilantongo Mixtec
7f sout3400
8l sout3002 Southeastern Nochixtlán Mixtec
8f teoz1234
9l huit1252 Huitepec Mixtec
9l mitl1235 Mitlatongo Mixtec
9f sind1284
10l sanm1294 San Miguel Piedras Mixtec
10l sind1277 Sindihui Mixtec
9l tama1339 Tamazola Mixtec
9l yuta1240 Yutanduchi Mixtec
8f tlaz1238
9l peno1244 Peñoles Mixtec	sanm1297 sant1445 sant1446
9l tlaz1235 Tlazoyaltepec Mixtec
7l tida1235 Tidaá Mixtec
6f guer1245
7f coic1240
8l metl1238 Metlatónoc Mixtec
8l west2643 Western Juxtlahuaca Mixtec	coic1238 cuev1239 sanj1280 sanm1291
7f nucl1835
8l alac1244 Alacatlatzala Mixtec	atla1271 cuat1239 plan1238 poto1253 toto1307
8l alco1235 Alcozauca Mixtec	petl1238 xoch1238
8f sout3401
9l ayut1236 Ayutla Mixtec
9l yolo1241 Yoloxochitl Mixtec
6l juxt1235 Juxtlahuaca Mixtec
6f mixt1430
7l mixt1425 Mixtepec Mixtec
7l yucu1254 Yucunicoco Mixtec
6f nort3198
7l apas1235 Apasco-Apoala Mixtec
7l soya1236 Soyaltepec Mixtec
6f nort3199
7l coat1241 Coatzospan Mixtec
7l cuya1240 Cuyamecalco Mixtec
6f nort3200
7l chaz1235 Chazumba Mixtec
7l chig1239 Chigmecatitlán Mixtec
7l sout3001 Southern Puebla Mixtec
6f tezo1241
7l caca1250 Cacaloxtepec Mixtec
7l tezo1238 Tezoatlán Mixtec	tezo1239 yucu1251
6f west2824
7l nort2985 Northern Tlaxiaco Mixtec	mont1271 yoso1238
7l ocot1243 Ocotepec Mixtec	sant1438
7f sout3402
8f chal1278
9f atat1240
10l atat1238 Atatláhuca Mixtec
10l sant1439 Santa Lucía Monteverde Mixtec
9l itun1239 Itundujia Mixtec
9l sanm1295 San Miguel El Grande Mixtec	sanm1296 sanp1259 sant1442 sant1443
9f sini1248
10l sini1243 Sinicahua Mixtec
10l tija1235 Tijaltepec Mixtec
9l yoso1239 Yosondúa Mixtec
8l sout3000 Southwestern Tlaxiaco Mixtec	nuyo1238 yucu1249
7f tlax1236
8l magd1235 Magdalena Peñasco Mixtec	sana1284 sanc1244 sanm1292 sanm1293 sant1440
8l taca1257 Tacahua-Yolotepec Mixtec
8f yucu1256
9l sanj1282 Teita-Tataltepec Mixtec	sanj1292 sant1444
9l yucu1250 Yucuañe Mixtec
4f triq1251
5l chic1273 Chicahuaxtla Triqui	lagu1250
5l copa1237 Copala Triqui
5l sanm1298 San Martín Itunyoso Triqui
2f popo1292
3f popo1293
4f ixca1247
5f choc1278
6l choc1279 Chochotec
6f popo1294
7l sanl1248 San Luís Temalacayuca Popoloca
7l sanm1301 San Marcos Tlalcoyalco Popoloca
7f sout3385
8l coyo1236 Coyotepec Popoloca	sanm1302 sanv1243
8l sanj1285 San Juan Atzingo Popoloca
8f tepe1282
9l mezo1235 Mezontla Popoloca
9l sanf1264 San Felipe Otlaltepec Popoloca	huej1238 sant1453
9l sant1454 Santa Inés Ahuatempan Popoloca	ahua1238 todo1238
5l ixca1245 Ixcatec
4f maza1295
5f maza1309
6l huau1238 Huautla Mazatec	sanm1303 sanm1304
6l maza1296 Mazatlán Mazatec	loma1263 zoya1238
5l chiq1250 Chiquihuitlán Mazatec
5f teco1234
6l pueb1234 Puebla and Northeastern Mazatec	sanf1265 sanl1250 sant1456
6l sanj1286 San Jerónimo Tecóatl Mazatec	sana1287 sanl1249 sans1275 sant1455
5f vall1259
6f ayau1236
7l ayau1235 Ayautla Mazatec
7f nort3406
8l ixca1246 Ixcatlán Mazatec
8l soya1237 Soyaltepec Mazatec
6l jala1237 Jalapa De Díaz Mazatec
3f zapo1436
4f chat1268
5f core1263
6f coas1314
7f east2736
8l east2558 Eastern Highland Chatino
8l nopa1235 Nopala Chatino
8l west2644 Western Highland Chatino	pani1261 sanj1283 yait1239
8l zaca1242 Zacatepec Chatino
7l tata1258 Tataltepec Chatino
6l zenz1235 Zenzontepec Chatino
5l teoj1234 Teojomulco Chatino
4f zapo1437
5f nucl1765
6f macr1276
7f amat1239
8l amat1238 Amatlán Zapotec
8l tlac1240 Tlacolulita Zapotec
7f coat1245
8f coat1242
9l coat1243 Coatlán Zapotec
9l sanb1241 San Baltazar Loxicha Zapotec
8l sanv1242 San Vicente Coatlán Zapotec
7l coat1244 Coatecas Altas Zapotec
6f core1259
7f cent2146
8l asun1236 Asunción Mixtepec Zapotec
8l ayoq1235 Ayoquesco Zapotec
8f sout3003
9l lapa1249 Lapaguía-Guivini Zapotec
9f mixt1428
10l mixt1426 Mixtepec Zapotec	sanj1288 sanp1262
10l quio1241 Quioquitani-Quieri Zapotec	quie1238 quio1242
9l sant1451 Santa María Quiegolani Zapotec
9l sant1452 Santiago Xanica Zapotec
9l xada1235 Xadani Zapotec
9l xana1235 Xanaguía Zapotec
8l maza1294 Mazaltepec Zapotec
8l mitl1236 Mitla Zapotec	sant1449
8l sanp1261 San Pedro Quiatoni Zapotec
8l sant1448 Santa Catarina Albarradas Zapotec
8l sant1450 Santo Domingo Albarradas Zapotec
8l teja1235 Tejalapan Zapotec
8f tran1297
9f nort3369
10l guev1238 Guevea De Humboldt Zapotec	guev1240 sant1463
10l peta1247 Petapa Zapotec
9f nort3370
10l lach1250 Lachiguiri Zapotec
10l quia1235 Quiavicuzas Zapotec
8f west2947
9l chic1274 Chichicapan Zapotec
9f exte1234
10l isth1244 Isthmus Zapotec
10l ocot1244 Ocotlán Zapotec
10f tilq1236
11l sant1447 Santa Inés Yatzechi Zapotec	zaac1238
11l tilq1235 Tilquiapan Zapotec
10l zaac1239 Zaachila Zapotec
9l guil1236 Güilá Zapotec
9l sanj1284 Western Tlacolula Valley Zapotec	jali1244 sanj1289 sanm1299 teot1238
7f miah1236
8f miah1237
9l miah1235 Cuixtla-Xitla Zapotec
9l loxi1235 Loxicha Zapotec	cand1249 sana1285
9l ozol1235 Ozolotepec Zapotec	sang1340 sanm1300
9l sana1286 San Agustín Mixtepec Zapotec
8l yaut1235 Yautepec Zapotec
7f nort2987
8f cajo1239
9l cajo1238 Cajonos Zapotec	nucl1670 yaga1261
9l taba1268 Tabaa Zapotec
9l yala1267 Yalálag Zapotec
9l yatz1235 Yatzachi Zapotec
9l zoog1238 Zoogocho Zapotec	tabe1238 yali1256 zoog1239
8l choa1237 Choapan Zapotec
8f rinc1237
9l rinc1236 Rincón Zapotec	east2891 lasd1234 sout3004
9l yate1242 Yatee Zapotec
8f sier1251
9l aloa1235 Aloápam Zapotec
9l sier1250 Sierra de Juárez Zapotec
9l sout3005 Southeastern Ixtlán Zapotec
9l yare1249 Yareni Zapotec
6f papa1270
7l elot1235 Elotepec Zapotec
7l texm1235 Texmelucan Zapotec
7l zani1235 Zaniza Zapotec
5l solt1234 Soltec
5f west2645
6l toto1308 Totomachapan Zapotec
6f west2646
7l elal1235 El Alto Zapotec
7l lach1249 Lachixío Zapotec
1f west2783
2f otop1241
3f chin1484
4f cent2365
5f nort3349
6f chin1486
7l ojit1237 Ojitlán Chinantec
7l soch1239 Sochiapam Chinantec
7f tlac1238
8l chil1282 Chiltepec Chinantec
8l tlac1239 Tlacoatzintepec Chinantec
7l usil1237 Usila Chinantec
6f chin1487
7l pala1351 Palantla Chinantec
7l tepe1279 Tepetotutla Chinantec
5f sout3333
6f chin1485
7l ozum1235 Ozumacín Chinantec	ayot1238
7l vall1253 Valle Nacional Chinantec
6f chin1489
7l lala1270 Lalana Chinantec
7l leal1235 Lealao Chinantec
7l tepi1241 Tepinapa Chinantec
4f chin1488
5l coma1246 Comaltepec Chinantec
5l quio1240 Quiotepec Chinantec	yolo1240
3f otop1242
4l chic1272 Chichimeca-Jonaz
4f matl1258
5l atzi1235 Atzingo Matlatzinca
5l sanf1262 San Francisco Matlatzinca
4f otom1297
5f maza1293
6l cent2144 Central Mazahua	atla1270 sanm1290 sant1435
6l mich1246 Michoacán Mazahua
5f otom1300
6f east2737
7l east2556 Eastern Highland Otomi
7l tena1241 Tenango Otomi
7l texc1235 Texcatepec Otomi
6f nort3201
7l mezq1235 Mezquital Otomi
7l quer1236 Querétaro Otomi
6f sout3245
7l ixte1237 Ixtenco Otomi
7l tila1239 Tilapa Otomi	ocoy1234 sanp1264 sant1466
5f sout3168
6l esta1236 Estado de México Otomi	sanf1263
6l temo1245 Temoaya Otomi
4f pame1260
5l cent2145 Central Pame
5l nort2984 Northern Pame
5l sout2999 Southern Pame
2f tlap1252
3f mang1426
4l chia1262 Chiapanec
4l moni1237 Mangue	diri1255 nagr1240 nico1263 nucl1669 oris1240 orot1239
3f subt1249
4f meph1234
5l azoy1236 Azoyú Me'phaa
5f nort3350
6l mali1285 Malinaltepec Me'phaa	huiz1244 mali1286 zila1239
6f west2948
7l acat1239 Acatepec Me'phaa	acat1240 plat1255 zapo1435
7l tlac1237 Tlacoapa Me'phaa
4l subt1250 Subtiaba
0f doso1238 Doso-Turumsa
1l doso1239 Doso
1l turu1250 Turumsa
0f coos1248 Coosan
1l coos1249 Hanis
1l milu1241 Miluk
0f barb1265 Barbacoan
1f awas1234
2l awac1239 Awa-Cuaiquer
2f caya1244
3l chac1249 Cha'palaa
3l colo1256 Tsafiki
1f coco1262
2l guam1248 Guambiano
2l toto1306 Totoro
1f unun9945
2l cana1260 Canari
0f uruc1242 Uru-Chipaya
1l chip1262 Chipaya
1l uruu1244 Uru	tsim1260 urui1234 urum1251
0f east1459 East Bird's Head
1f meax1236
2l meya1236 Meyah
2l mosk1236 Moskona
1l mani1235 Sougb
0p mixe1287 Mixed Language
1f germ1288
2l yeni1236 Yeniche
1f guri1251
2l guri1249 Gurindji Kriol
1f pers1247
2l afgh1240 Afghanistan Gorbat
2l casp1241 Caspian and eastern Persia Gypsy
2l cent2304 Central-Southern Persian Gypsy
2l maga1271 Magati
1f span1267
2l medi1245 Media Lengua	coto1254 imba1242 salc1240 yacu1234
1f warl1257
2l ligh1234 Light Warlpiri
0f miwo1274 Miwok-Costanoan
1f cost1250
2l sant1428 Awaswas
2l kark1259 Karkin
2l nort2969 San Francisco Bay Ohlone	east2548 sanf1261 sant1427
2f sout2986
3l chal1270 Chalon
3l muts1243 Mutsun
3l rums1243 Rumsen
1f miwo1275
2f east2546
3l baym1241 Bay Miwok
3l plai1259 Plains Miwok
3f sier1249
4l cent2140 Central Sierra Miwok	east2547 west2634
4l nort2968 Northern Sierra Miwok
4l sout2985 Southern Sierra Miwok
2f west2633
3l coas1301 Coast Miwok	bode1246 huim1238 mari1441
3l lake1258 Lake Miwok
0f utoa1244 Uto-Aztecan
1f nort2953
2f cali1246
3f cupa1239
4f cahu1263
5l cahu1264 Cahuilla	dese1235 moun1256 pass1251
5l cupe1243 Cupeño
4l luis1253 Luiseno-Juaneño	juan1251 luis1254
4f unun9949
5l isla1277 Island Takic
3f serr1254
4l serr1255 Serrano	kita1252 nucl1789 vany1234
4l tong1329 Tongva
3l tuba1278 Tübatulabal
2l hopi1249 Hopi	firs1235 seco1242 thir1234
2f numi1242
3f cent2130
4l coma1245 Comanche
4l pana1305 Panamint
4l shos1248 Shoshoni	gosi1242 nort2955 west2622
3f sout2968
4l kawa1283 Kawaiisu
4l utes1238 Ute-Southern Paiute	chem1251 sout2969 utee1244
3f west2621
4l mono1275 Mono (USA)
4l nort2954 Northern Paiute	bann1248 nort1551 sout2967
2f unun9948
3l omom1235 Omomil
1f sout3136
2f cahi1243
3l mayo1264 Mayo
3l yaqu1251 Yaqui
2f cora1261
3f azte1234
4f east2720
5l cent2133 Central Puebla Nahuatl
5f huas1257
6l cent2134 Central Huasteca Nahuatl
6l east2538 Eastern Huasteca Nahuatl	sout2974
6l west2624 Western Huasteca Nahuatl	west2625
5f isth1246
6f isth1245
7l isth1240 Isthmus-Cosoleacaque Nahuatl
7l isth1242 Isthmus-Mecayapan Nahuatl
7l isth1241 Isthmus-Pajapan Nahuatl
7l taba1265 Tabasco Nahuatl
6l pipi1250 Pipil
5l omet1237 Ometepec Nahuatl
5l oriz1235 Orizaba Nahuatl	ixhu1238
5f sier1253
6l high1278 Highland Puebla Nahuatl
6l huax1236 Huaxcaleca Nahuatl
6l sier1248 Sierra Negra Nahuatl
4l poch1244 Pochutec
4f west2809
5f cent2258
6l guer1241 Central Guerrero Nahuatl	ahue1234 amey1234 oapa1234 osto1234 sana1300 sanj1293 sanj1294 sanm1307 sanm1308 tono1234
6l clas1250 Classical Nahuatl
6l more1259 Morelos Nahuatl
6l nort2957 Northern Puebla Nahuatl
6l tete1251 Tetelcingo Nahuatl
6f tlax1234
7f sout3390
8l nort2958 Northern Oaxaca Nahuatl
8l sout2973 Southeastern Puebla Nahuatl
7f tlax1237
8l sant1423 Santa María La Alta Nahuatl
8l cent2132 Tlaxcala-Puebla-Central Nahuatl
7l zaca1241 Zacatlán-Ahuacatlán-Tepetzintla Nahuatl
5f west2814
6f nort3202
7l coat1240 Coatepec Nahuatl
7l tlam1239 Tlamacazapa Nahuatl
6l tema1239 Temascaltepec Nahuatl
6f west2825
7f dura1246
8l east2695 Eastern Durango Nahuatl
8l west2778 Western Durango Nahuatl
7l mich1245 Michoacán Nahuatl
3f cora1259
4f cora1260
5l elna1235 El Nayar Cora	jesu1238 lame1261 pres1239 sanf1259
5l sant1424 Santa Teresa Cora	dolo1238 nucl1652 rosa1238 sanb1240 sanj1277
4l huic1243 Huichol	coyu1239 sana1280 sans1273
2f opat1247
3l eude1234 Eudeve
3l opat1246 Teguima
2f tara1326
3l huar1255 Huarijio	high1277 lowl1264
3f tara1321
4l cent2131 Central Tarahumara
4l sout2972 Southeastern Tarahumara	chin1482 turu1253
4f uncl1537
5l nort2956 Northern Tarahumara
5l sout2971 Southwestern Tarahumara
4l lowl1265 Western Tarahumara	guaz1234 uriq1234 urua1246
2f tepi1240
3f pima1249
4l pima1248 Pima Bajo	chih1238 sono1245
4l toho1245 Tohono O'odham	akim1239 toho1246
3f tepe1281
4l nort2959 Northern Tepehuan
4f sout2975
5l sout2976 Southeastern Tepehuan
5l sout2977 Southwestern Tepehuan
5l tepe1278 Tepecano
2l tuba1279 Tubar
2f unun9947
3l coca1262 Coca
3l jova1234 Jova
0f west2434 Western Daly
1f brin1245
2l mari1417 Marimanindji
2f mari1418
3l mari1419 Maringarr
3l mart1254 Marti Ke
2f mari1420
3l mari1422 Maridan
3l mari1421 Maridjabin
3l mari1424 Marithiel	mare1239 marr1240 marr1241 nucl1242
3l mari1423 Mariyedi
3l marr1256 Marriammu
1f waga1259
2f amem1235
3l amii1238 Ami
3l mand1416 Manda (Australia)
2l mara1386 Maranunggu
0f geel1240 Geelvink Bay
1f bara1399
2l bara1375 Barapasi	mari1434 sipi1238
2f saur1250
3l kofe1239 Kofei
3l saur1251 Sauri
1l bauz1241 Bauzi	aume1238 gesd1238 neao1242
1f bura1294
2l bura1276 Burate
2l tung1293 Tunggare
1l demi1242 Demisa
1l nisa1239 Nisa-Anasi
1l tefa1238 Tefaro
1l wori1246 Woria
0p pidg1258 Pidgin
1f arab1397
2l earl1245 Early East African Pidgin Arabic
2l jord1239 Jordanian Bengali Pidgin Arabic
2l pidg1248 Pidgin Gulf Arabic
2l pidg1252 Pidgin Madam
2l roma1333 Romanian Pidgin Arabic
2l turk1244 Turku-Bongor Pidgin Arabic	bong1302 turk1313
1f assa1271
2l nefa1235 Nefamese
1f basq1268
2l basq1252 Basque-Amerindian Pidgin
1f boba1251
2l pidg1259 Pidgin Bobangi
1f chin1495
2l manc1254 Manchuria Pidgin Chinese
1f chin1492
2l pidg1254 Pidgin Chinook Jargon
1f choc1282
2l mobi1236 Mobilian
1f delw1234
2l pidg1246 Pidgin Delaware
1f dutc1258
2l hott1234 Hottentot Dutch
1f duvl1243
2l duvl1238 Duvle-Wano-Pidgin
1f enga1255
2l araf1245 Arafundi-Enga Pidgin
1f engl1287
2l amer1255 American Indian Pidgin English
2l boni1239 Bonin English Pidgin
2l butl1235 Butler English
2l chin1253 Chinese Pidgin English
2l chin1496 Chinese-Ethiopian Road Site Pidgin
2l libe1240 Kru Pidgin English
2l news1234 New South Wales Pidgin
2l papu1254 Papuan Pidgin English
2l quee1234 Queensland Kanaka English
2l samo1307 Samoan Plantation Pidgin
2l solo1261 Solombala English
2l sout3227 South Australian Pidgin English
1f eski1267
2l eski1266 Herschel Island Eskimo Trade Jargon
2l west2864 West Greenlandic Eskimo Pidgin
1f ewon1242
2l ewon1240 Ewondo Populaire
1f fiji1244
2l pidg1237 Pidgin Fijian
1f fren1279
2l baux1234 Bauxite Pidgin
2l bell1264 Belle-Isle Pidgin
2l buru1323 Burundi Pidgin French
2l fran1267 Francais Tirailleur
2l newc1245 New Caledonian Pidgin French
2f slav1256
3l brok1250 Broken Slavey
3l jarg1234 Jargon Loucheux
2l tayb1240 Tay Boi
1f gali1266
2l joek1234 Joeka-Oajana Pidgin
2l pidg1256 Pidgin Carib
1f germ1289
2l kiau1234 Kiautschou Pidgin German
2l ww2p1234 WW2 Pidgin German
1f hama1242
2l pidg1260 Pidgin Hamer
1f haus1258
2l bari1241 Barikanchi
2l giba1240 Gibanawa
1f hawa1248
2l pidg1249 Pidgin Hawaiian
1f hind1272
2l pidg1251 Pidgin Hindustani
1f icel1249
2l icel1248 Icelandic-Basque Pidgin
1f ihab1242
2l ihab1241 Iha-based Pidgin
1f japa1257
2l manc1255 Manchuria Pidgin Japanese
2l yoko1234 Yokohama Pidgin
1f kaur1273
2l pidg1255 Pidgin Kaurna
1f mala1547
2l broo1238 Broome Pearling Lugger Pidgin
1f mana1302
2l kwom1264 Kwoma-Manambu Pidgin
1f meke1244
2l imun1234 Imunga Trade Language
2l ioit1234 Ioi Trade Jargon
1f mini1258
2l tola1236 Tolai-Nakanai-Trade
1f motu1248
2l hiri1237 Hiri Motu	aust1242 papu1235
2l hiri1235 Trading Eleman
2l hiri1236 Trading Koriki
1f ngar1294
2l pidg1247 Pidgin Ngarluma
1f onin1246
2l onin1237 Onin Pidgin
1f otta1243
2l brok1252 Broken Oghibbeway
1f port1294
2l maca1264 Macao Pidgin Portuguese
1f roma1335
2l ling1242 Mediterranean Lingua Franca
1f russ1269
2l kjac1234 Chinese Pidgin Russian
2l russ1267 Russenorsk
2l taim1252 Taimyr Pidgin Russian
1f sepi1259
2l haun1238 Hauna Trade Language
1f span1268
2l pana1311 Panare Trade Spanish
2l roqu1234 Roquetas Pidgin Spanish
1f swah1255
2l kika1240 KiKAR
2f upco1238
3l sett1235 KiSetla
3l kisi1251 Kisisi
1f swed1256
2l borg1236 Borgarmalet
1f tahi1243
2l mari1446 Maritime Polynesian Pidgin
2l tepa1234 Te Parau Tinito
1f tobi1240
2l hora1238 Horace Holden's Pidgin Tobi
1f trio1239
2l ndyu1241 Ndyuka-Trio Pidgin
1f tuka1250
2l pidg1257 Pidgin Tukang Besi
1f yima1247
2l yima1235 Yimas-Alamblak-Pidgin
2l yima1244 Yimas-Arafundi-Pidgin
2l yima1246 Yimas-Iatmul Pidgin
2l yima1245 Yimas-Karawari Pidgin
1f zulu1250
2l fana1235 Fanagalo	chil1261 cika1238
0f giim1238 Giimbiyu
1l mang1382 Mangerr
1f urni1238
2l erre1238 Erre
2l urni1239 Urningangg
0f bosa1245 Bosavi
1f bosa1246
2l aime1238 Aimele
2f kalu1249
3l kalu1248 Kaluli	kuge1238 nucl1582 olog1242 walu1242
3l soni1260 Sonia
2l kasu1251 Kasua
2l onob1238 Onobasulu
1f etor1234
2l beam1240 Beami	komo1262 nort2903
2l edol1239 Edolo	east2495 west2574
0f jiva1245 Chicham
1l agua1253 Aguaruna
1f shua1256
2l achu1248 Achuar-Shiwiar	achu1249 shiw1235
2f huam1251
3l huam1247 Huambisa
3l shua1257 Shuar
0f hata1242 Hatam-Mansim
1l hata1243 Hatam	adih1238 miri1268 moii1254 tina1247 uran1238
1l mans1260 Mansim
0f huav1256 Huavean
1f sand1283
2l sand1278 San Dionisio del Mar Huave
2l sanm1287 San Mateo del Mar Huave
1f sanf1267
2l sanf1258 San Francisco del Mar Huave
2l sant1422 Santa María del Mar Huave
0f kadu1256 Kadugli-Krongo
1f cent2229
2f katc1251
3l kang1288 Kanga	abus1238 chir1285 kron1244 kufa1238 nucl1436
3l katc1249 Katcha-Kadugli-Miri	damb1245 kadu1257 katc1250 miri1267 tumm1238
2f east2424
3l kron1241 Krongo	fama1238
3l tumt1243 Tumtum	karo1296 nucl1438 tala1282
2l tuli1249 Tulishi	dare1242 kamd1238 nucl1437
1l keig1242 Keiga	demi1241 nucl1435
0f sout2845 South Omotic
1f ahkk1235
2f aari1238
3l aari1239 Aari
3l gayi1237 Gayil
2f hame1241
3l hame1242 Hamer-Banna
3l karo1297 Karo (Ethiopia)
1l dime1235 Dime
0f mong1349 Mongolic-Khitan
1l kita1247 Kitan
1f mong1329
2l daur1238 Dagur	bute1242 hail1246 ilid1234 midd1365 mori1279 nenj1234 nonn1234 qiqi1238
2f oira1260
3f khal1273
4f buri1258
5l chin1476 China Buriat	barg1251
5l mong1330 Mongolia Buriat	agaa1241 khor1270
5l russ1264 Russia Buriat	alar1239 barg1250 boha1238 bula1254 ekhi1238 ninz1245 okaa1242 tunk1240 unga1252
4f mong1331
5l halh1238 Halh Mongolian	dari1250 halh1239 khot1253 sart1248 tson1247
5l kalm1243 Oirad-Kalmyk-Darkhat	alas1256 alta1279 alta1280 bayi1240 buza1239 damb1251 dark1243 deed1234 dorb1242 jung1241 kalm1244 khos1234 khot1255 khow1243 ming1257 oira1262 oren1239 sart1247 torg1245 ural1276 zakh1248
5l peri1253 Peripheral Mongolian	chah1241 ejin1238 jiri1239 jost1238 joud1238 ordo1245 shil1261 tumu1241 ulan1238
3l kham1281 Khamnigan Mongol	mank1257 urul1234
2l midd1351 Middle Mongol
2l mogh1245 Mogholi	kare1336 kund1252
2f sout2705
3l east2337 East Yugur
3f shir1260
4f baoa1237
5l bona1250 Bonan	jish1241 tong1310
5l dong1285 Dongxiang	siji1238 suon1238 wang1256
5l kang1281 Kangjia
4f tuuu1240
5l minh1238 Mangghuer
5l huzh1238 Mongghul
0f mang1423 Mangarrayi-Maran
1l mang1381 Mangarrayi
1f mara1414
2l alaw1244 Alawa
2l mara1385 Marra
2l wand1263 Wandarang
0f leng1261 Lengua-Mascoy
1f east2852
2l anga1316 Angaité
2l guan1268 Guaná (Paraguay)	echo1239 laya1256
2l sana1298 Sanapaná
2l toba1268 Toba-Enenlhet
1f leng1262
2l nort2971 Enlhet Norte
2l sout2989 Enxet Sur
0f daju1249 Dajuic
1f east2428
2l logo1261 Logorik	ligu1250 sabu1254 tall1245
2l shat1244 Shatt
1f west2501
2l dard1243 Dar Daju Daju	bard1256 eref1238 gadj1244
2l dars1235 Dar Sila Daju	mong1340 sila1248
2l njal1239 Njalgulgule
2f nyal1252
3l bayg1239 Baygo
3l darf1239 Dar Fur Daju	lago1242 nyal1253
0f garr1260 Garrwan
1l gara1269 Garrwa	kuni1269 west2904
1l wany1247 Wanyi
0f drav1251 Dravidian
1f cent2227
2f kola1242
3l nort2699 Northwestern Kolami	madk1237 mare1259 pulg1238 wani1241
3l sout1549 Southeastern Kolami	asif1237 metl1237 naik1250 utnu1237
2f parj1243
3l duru1236 Duruwa	dhar1246 kuka1245 neth1239 tiri1256
3f olla1234
4l mudh1235 Mudhili Gadaba
4l pott1240 Pottangi Ollar Gadaba
1f nort2698
2l brah1256 Brahui	jhar1241 kala1375 sara1314
2f kuru1300
3l kuru1301 Kurukh	inne1245 kisa1261 kuru1302 nawa1260 nepa1253 orao1238 oute1262
3f malt1248
4l kuma1274 Kumarbhag Paharia
4l saur1249 Sauria Paharia	godd1237 hira1245 liti1240 sahi1237
1f sout3133
2f sout3138
3f tulu1261
4l bell1261 Bellari
4f kora1289
5l korr1238 Korra Koraga	ande1246 onti1237 tapp1239
5l mudu1241 Mudu Koraga
4f tulu1263
5l kudi1237 Kudiya
5l tulu1258 Tulu	nort3358 nort3359 sout3341 sout3342 sout3343
3f tami1291
4f bada1263
5l bada1257 Badaga
5f kann1259
6l aluk1238 Alu Kurumba
6l bett1235 Betta Kurumba
6l holi1239 Holiya
6l jenn1240 Jennu Kurumba	aine1237 jein1237
6l maun1243 Maundadan Chetti
6f kann1255
7l nucl1305 Kannada	areb1239 bang1375 bija1244 havy1234 kund1259 mang1437 mang1438 myso1234 nort3390 shim1254 sout3362 stan1328
7l oldk1250 Old Kannada
6l shol1240 Sholaga
4f tami1292
5l kota1263 Kota (India)	koba1239
5f tami1293
6f tami1294
7f irul1245
8l irul1243 Irula of the Nilgiri	irul1244 mele1247 nort2701 nort3279 sout3259 vett1240
8f mudu1245
9l atta1243 Attapady Kurumba
9l mudu1239 Muduga
7f tami1297
8l koda1255 Kodava
8f tami1298
9f mala1541
10l alla1247 Allar
10l aran1261 Aranadan
10l kada1242 Kadar
10f kala1406
11l kala1255 Kalanadi
11l kund1253 Kunduvadi
11l path1235 Pathiya
10l kani1275 Kanikkaran
10l kuri1256 Kurichiya
10l mala1459 Malankuravan	mala1460
10l mala1466 Malaryan
10l mala1463 Malavedan	veta1237 vett1239
10l mala1464 Malayalam	cent1998 jewi1241 kaya1314 mala1465 mopl1237 naga1395 namb1289 nasr1237 naya1237 nort2700 nucl1303 pula1261 sout2708
10l mull1244 Mullu Kurumba
10f ravu1238
11l pani1256 Paniya
11l ravu1237 Ravula	adiy1237 pani1257 panj1258
10l thac1235 Thachanadan
10l ulla1237 Ullatan
10l vish1243 Vishavan
10l waya1264 Wayanad Chetti
9f tami1299
10l mala1457 Mala Malasar
10l mala1468 Malapandaram
10f mala1550
11l erav1242 Eravallan
11l mala1458 Malasar
10f muth1243
11l mann1246 Mannan
11l muth1236 Muthuvan	east2339 west2407
10l oldt1248 Old Tamil
10f tami1300
11l pali1274 Paliyan	mala1462
11l tami1289 Tamil	adid1237 aiya1239 aiya1240 arav1239 burg1245 burm1258 hari1247 hebb1237 kong1282 madr1237 mala1467 mand1410 nucl1304 sank1249 secu1237 sout2709 sril1244 tiga1243
10f yeru1242
11l kaik1244 Kaikadi
11l patt1247 Pattapu
11l yeru1240 Yerukula	pari1255 sank1248
9f uncl1509
10l kakk1234 Kakkala
8l ural1274 Urali of Idukki
6l toda1252 Toda
2f sout3139
3f gond1265
4f nort3258
5l nort2702 Northern Gondi	amra1237 betu1237 bhan1241 chhi1244 mand1414 nagp1250 seon1237 yava1251
5f sout3367
6f muri1262
7l east2340 Eastern Muria	lanj1237 raig1237
7l west2408 Western Muria	banc1237 dhan1269 sona1242
6f sout2711
7l utno1237 Adilabad Gondi	nirm1237 raju1237
7f east2880
8l aher1237 Aheri Gondi	bham1239 etap1239 siro1248
8l farw1235 Far Western Muria
4f sout3234
5l mari1414 Maria (India)	abuj1237 adew1237 bham1240 etap1240
5f hill1257
6l dand1238 Dandami Maria	geed1237 sukm1237
6l koya1251 Koya	dorl1237 jaga1245 mala1469 podi1238
3f kond1294
4l kond1295 Konda-Dora	kubi1237 nucl1306
4f mand1411
5f kuik1244
6l kuii1252 Kui (India)	gums1237 khon1247
6l kuvi1243 Kuvi	dong1300 laxm1234 raya1243
5f mand1412
6l mand1413 Manda (India)
6l peng1244 Pengo	awee1240 indi1256
3f telu1265
4l chen1255 Chenchu
4l mukh1238 Mukha-Dora
4l oldt1249 Old Telugu
4l telu1262 Telugu	bera1250 dasa1237 domm1245 east2338 gola1244 gunt1240 kama1355 komt1238 mann1245 nell1237 raya1237 sale1243 srik1237 tela1240 vada1239 vada1240 vish1244 yana1267
4l wadd1237 Waddar
1f unun9890
2l khir1237 Khirwar
0f nimb1257 Nimboranic
1l nucl1633 Nimboran
1f oute1261
2l mekw1241 Mekwei
2f mlap1239
3f gres1241
4l gres1240 Gresi
4l kemt1242 Kemtuik
3l mlap1238 Mlap
0f yuki1242 Yuki-Wappo
1l yuki1243 Northern Yukian	coas1323 huch1234 yuki1244
1l wapp1239 Wappo
0f hurr1239 Hurro-Urartian
1l hurr1240 Hurrian
1l urar1245 Urartian
0f tuca1253 Tucanoan
1f east2698
2f east2702
3f east2707
4f bara1401
5l tatu1247 Tatuyo
5l waim1255 Waimaha	east2560 pamo1254 poka1242 west3014
4l tuca1252 Tucano	waso1238 yoho1239
3f east2708
4f wana1272
5l guan1269 Kotiria
5f pira1255
6f arap1281
7l arap1275 Arapaso
7l miri1270 Miriti
6l pira1254 Wa'ikhana
4f pisa1246
5f pisa1247
6l cara1272 Carapana
6l pisa1245 Pisamira
5f tuyu1245
6l tuyu1244 Tuyuca	tsol1243
6l yuru1263 Yurutí
2f sout3144
3l cure1236 Kueretu
3l tani1257 Tanimuca-Retuarã	retu1239 tani1258
3l yahu1241 Yahuna	datu1239 opai1241
2f west2789
3f sout3006
4l bara1380 Barasana-Eduria	come1252 jane1236 taiw1247
4l macu1260 Macuna
3f cube1243
4l cube1242 Cubeo
4f yupu1234
5f siri1280
6l desa1247 Desano
6l siri1274 Siriano
5l jupu1235 Yupua
1f west2784
2f kore1286
3l kore1283 Koreguaje
3l tama1340 Tama (Colombia)
2f napo1243
3l orej1242 Maijiki	nort3353 sout3336 west2951
3f sion1248
4l seco1241 Secoya	ango1256 ecua1247
4f sion1249
5l maca1261 Macaguaje
5l sion1247 Siona-Tetete
0f sout2948 South Bougainville
1f buin1247
2f buin1248
3l tere1278 Terei
3l uisa1238 Uisai
2l siwa1245 Siwai	bait1248
1f nasi1247
2f nasi1248
3f sime1243
4l avai1234 Avaipa
4l sime1242 Simeku	koop1238 main1276
3f sout3363
4f cent2394
5l naas1242 Naasioi	kong1294 nucl1636 oram1238 paki1245
5l oung1239 Ounge
4f sout3364
5l daan1235 Daantanai'
5l koro1313 Koromira	koia1262 nucl1635
2l sibe1248 Sibe (Nasioi)
0f pomo1273 Pomoan
1l nort2967 Northeastern Russian River Pomo
1f russ1265
2l east2545 Eastern Pomo
2f russ1266
3f nort2965
4l cent2138 Central Pomo	hopl1239 poin1246 ukia1238
4l nort2966 Northern Pomo	guid1240 sher1259
3f sout2983
4l kash1280 Kashaya
4l sout2984 Southern Pomo
1l sout2982 Southeastern Pomo
0f katl1246 Katla-Tima
1f katl1236
2l julu1237 Julud
2l katl1237 Katla	bomb1239 karo1251 kate1235 kidd1235 kirk1236 kold1235
1l tima1241 Tima
0f choc1280 Chocoan
1f embe1258
2f atra1235
3l embe1260 Emberá-Catío
3f pana1309
4l embe1259 Emberá-Baudó
4l nort2972 Northern Emberá
2f sanj1278
3l epen1239 Epena	basu1242
3f uppe1440
4l embe1262 Emberá-Chamí
4l embe1261 Emberá-Tadó
1f unun9901
2l anse1238 Anserma
2l cara1271 Caramanta
1l woun1238 Woun Meu
0f kaya1327 Kayagaric
1l atoh1238 Atohwaim
1f kayg1237
2l kaya1328 Kayagar
2l tama1336 Tamagario
0f sino1245 Sino-Tibetan
1f bodi1256
2f bodi1257
3f dakp1241
4l dakp1242 Dakpakha
4l dzal1238 Dzalakha	khom1239
3f oldm1245
4l clas1254 Classical Tibetan
4f tibe1276
5f late1253
6f cent2346
7f sout3216
8f dolp1238
9l dolp1239 Dolpo
9l tich1238 Tichurong
8l huml1238 Humla
8f kyir1235
9f gyal1235
10l nubr1241 Gyalsumdo-Nubri	gyal1236 lhoo1238 namr1238 nubr1243 prok1238 sama1294
10l kyer1238 Kyerung
9l tsum1240 Tsum
9f yolm1234
10l kaga1252 Kagate
10l hela1238 Lamjung-Melamchi Yolmo	east2343 ilam1239 lamj1247 west2411
8l lhom1239 Lhomi
8f must1234
9l lowa1242 Lowa	bara1356 uppe1408
9l mugo1238 Mugom	kara1471 muga1241
8f sher1254
9l jire1238 Jirel
9f sher1260
10l naab1241 Naaba
10l sher1255 Solu-Khumbu Sherpa	khum1246 rame1238 solu1238
8l walu1241 Walungge
7l tibe1272 Tibetan	dbus1238 ding1243 drig1234 gart1234 gerg1239 gtsa1238 kong1283 kyir1236 lhok1239 mnga1238 phan1257 pura1259 ruth1234 shig1238 tsho1241 utsa1239 west2905
6f east2771
7l baim1244 Baima	nort2706 sout2713 west2412
7l chon1285 Choni	byam1234 east2856 gser1235 khop1234 kluc1234 nyin1251 palk1240 shar1252 song1310 thew1234 thew1235 thew1236 thew1237 thew1238 thro1235 west2949 zhuo1234
7l hbru1241 Drugchu	dgon1234 koba1241 ther1234
7l zhon1235 Zhongu	thro1234 zhon1240
6f kham1299
7l sder1236 Derong-nJol Tibetan	bodg1236 gyag1236 mbal1265 spom1236 tsek1238 tsha1248 west2988
7l kham1282 Khams Tibetan	amdo1238 bach1244 bath1249 cent2347 cham1333 chap1275 dagy1234 dart1238 derg1234 dngo1236 east2344 east2887 gert1234 horn1236 horo1250 kard1234 khyu1234 kyeg1234 kyeg1235 lamd1241 lith1253 melu1236 mili1236 miny1241 nakc1234 nort2707 nyar1249 pamb1246 rgya1244 rong1272 sout2714 west2413
6f laha1255
7l bhot1235 Khunu-Töt	nako1240 nesa1234 pooh1234 tukp1239
7f spit1239
8l jadd1243 Jad	jadd1242 nila1245
8l spit1240 Spiti Bhoti
7l stod1241 Stod Bhoti	khok1238 maya1278 stod1242
6f sout3217
7l brok1248 Brokpake
7l brok1249 Dur Brokkat
7f dzon1238
8l choc1275 Chocangacakha
8l grom1238 Groma	lowe1398 uppe1409
8f nucl1307
9l dzon1239 Dzongkha	haaa1251 nort2708 wang1287
9l laya1253 Layakha
9l luna1243 Lunanakha
8l sikk1242 Sikkimese
7l lakh1240 Lakha
7f uncl1513
8l kham1283 Khamba
5f nort3398
6l amdo1237 Amdo Tibetan	abaa1238 arik1266 chab1239 east2830 hbro1238 huan1253 inno1234 mdzo1234 mkha1234 ndzo1234 ngak1234 ngaw1241 nort3304 nort3305 padm1234 rebk1234 rkan1234 rmag1234 rmas1234 rong1261 rong1262 rtse1234 sert1234 shan1295 them1242
6l dong1304 Dongna	dung1257 rtar1234
6l gser1236 Gser-Rdo	gser1237 rdoo1234
4f lada1242
5f kenh1234
6l chan1309 Changthang	lalo1241 nyom1234 uppe1470
6l lada1244 Leh Ladakhi
6l zang1248 Zangskari	cent2368 lowe1448 lung1254 uppe1471
5f sham1282
6l balt1258 Balti
6l puri1258 Purik-Sham-Nubra	nubr1242 puri1263 sham1264 sham1283
3f phob1238
4f chal1266
5f bumt1238
6l bumt1240 Bumthangkha	chog1238 chun1246 tang1332 uraa1244
6l khen1241 Khengkha	lowe1399 midd1326 uppe1410
6l kurt1248 Kurtokha
5l chal1267 Chalikha
4l nyen1254 Upper Mangdep	chut1248 phob1239
3f unun9962
4l basu1243 Basum
4l song1316 Songlin
2f kaik1248
3f ghal1247
4f ghal1246
5l kuta1241 Kutang Ghale	bihi1238 chak1267 rana1247
5f nucl1818
6l nort2709 Northern Ghale	jaga1246 khor1243 nyak1258 phil1244 uiya1236
6l sout2715 Southern Ghale	barp1238 kyau1238 lapr1238
4f tama1367
5l east2346 Eastern Gorkha Tamang	kasi1252 kero1242
5f guru1260
6l guru1261 Gurung	east2345 gork1242 lamj1244 nort2710 sout2716 tamu1246 west2414
6f mana1287
7l mana1288 Manange	prak1243
7l narp1239 Nar Phu	narr1258 phuu1238
6f thak1244
7l chan1310 Chantyal
7l thak1245 Thakali	marp1238 syan1241 tukc1238
5f nucl1729
6l east2347 Eastern Tamang	cent2001 oute1247
6l west2415 Western Tamang	nort2711 rasu1238 sout2717 tris1240
5l seke1240 Seke (Nepal)	chuk1269 tang1333 teta1238
3l kaik1246 Kaike
2f tsha1247
3l kala1376 Kalaktang Monpa
3l tsha1245 Tshangla	bjok1234 dira1243 dung1256 mong1350 yabr1234
2f tibe1275
3f east2777
4f cent2311
5l gahr1239 Bunan
5l rong1264 Rongpo	marc1245 tolc1238
5l suna1241 Sunam
4f pith1234
5f darm1241
6l chau1259 Chaudangsi
6f darm1242
7l byan1241 Byangsi	dhul1234 kuti1243 pang1283 yerj1238
7f zhan1241
8l darm1243 Darma
8l zhan1239 Zhangzhung
5l rang1266 Rangkas
3f west2868
4f kinn1250
5l chit1279 Chhitkul-Rakchham
5l kana1283 Kanashi
5l kinn1249 Kinnauri	kalp1234 nich1234 razg1239 sang1346 tukp1240
5f theb1237
6l jang1254 Jangshung
6l shum1243 Shumcho
4f laha1249
5l patt1248 Pattani	cent2002 cham1308 east2348
5l tina1246 Tinani
1f brah1260
2f bodo1279
3f boro1284
4f dima1253
5l dima1251 Dimasa	hari1249 nucl1318
5f tipp1238
6l kokb1239 Kok Borok	debb1238 hala1254 jama1260 noat1238 rupi1234
6l rian1262 Riang (India)
6l tipp1239 Tippera
6l usui1238 Usui
4f tiwa1256
5f bodo1280
6l bodo1269 Bodo-Mech	chot1240 mech1238
6l kach1279 Kachari
5l tiwa1253 Tiwa (India)
3l deor1238 Deori
3l garo1247 Garo	aben1247 aben1248 achi1247 achi1255 awee1241 chis1241 dacc1238 ganc1238 kamr1239 matc1241
3f koch1249
4l aton1241 Atong (India)
4l koch1250 Koch	bana1283 hari1248 satp1242 tint1241 wana1265
4l rabh1238 Rabha	mait1251 rang1268
4l ruga1238 Ruga
2f jing1259
3f jing1260
4l sing1264 Northern Jinghpaw	ding1242 dulo1242 nort3288 nort3289 nump1234 turu1252
4l kach1280 Southern Jinghpaw	dzil1238 enku1238 hkak1238 kaur1266 shid1239
3f sakk1239
4l chak1270 Chak	bais1248 cakk1238 doch1234 naik1251 sakm1234
4f chak1277
5f andr1245
6f andr1249
7l andr1246 Andro
7l seng1275 Sengmai
6l phay1241 Phayeng
5l kado1242 Kado	gana1267 kadu1254
4f uncl1508
5l burm1262 Burma Pyu
5l tama1328 Taman (Myanmar)
2f kony1246
3f kony1249
4f heim1234
5l kais1245 Kaisanic	kais1246 kais1247 konm1234 konn1244 miku1234 nyin1252 pink1234 pink1235 shei1240
5l nahe1238 Nahenic	cham1334 cham1335 lang1339 lumn1234 nahe1239
4f noct1239
5l noct1238 Nocte Naga	bote1240 hakh1236 hakh1237 hame1244 hasi1235 hath1235 kuwa1253 laju1238 lama1296 nucl1786
5f tuts1236
6l mukl1234 Muklomic	have1240 mukl1235
6l pont1258 Ponthai
6l tuts1235 Tutsa Naga
4f tang1379
5l tase1235 Pangwa Naga	hahc1234 hahc1235 higt1238 hkal1241 jogl1234 jogl1235 kims1240 lang1315 long1382 long1383 long1418 lung1253 miti1241 mosa1240 mung1264 ngem1252 nort3332 rera1241 rink1234 ronr1238 sang1326 sank1250 shec1234 sout3320 tong1312 yogl1238
5l tikh1243 Tikhakic	kato1246 keng1241 lung1248 nokj1234 nucl1787 tikh1244 yong1272
3f kony1247
4f khia1235
5f lain1234
6f khia1238
7l khia1236 Khiamniungan Naga	nokh1240 nort3429 pats1234 pesh1240 sout3408 than1260 wola1254
7l pony1234 Pounyiu-Gongvan Naga	gong1257 poun1234
6l lein1237 Lainong Naga
5l maky1235 Makyam-Kuku Naga	kuku1288 maky1236
4f sout3407
5f chan1331
6l chan1313 Chang Naga
6f kony1251
7l kony1248 Konyak Naga	angp1238 chan1315 chen1256 chin1479 chin1480 choh1239 gele1238 hopa1238 jakp1238 kong1284 long1378 long1379 long1380 long1381 mohu1238 monn1253 mulu1242 ngan1293 sang1322 sham1276 shan1275 shen1248 shun1238 sima1257 sowa1243 tabl1242 tabu1242 tamk1238 tang1338 tobu1238 tola1246 toto1303
7l phom1236 Phom Naga	yong1271
5l laon1234 Lao Naga
5f wanc1241
6l chen1271 Chen Naga
6l wanc1238 Wancho Naga	borm1238 chan1314 chuy1234 horu1240 khaa1234 kulu1254 lowe1467 uppe1487 uppe1488
2f unun9960
3l chai1254 Chairel
1f burm1265
2f lolo1265
3f burm1266
4f nort2720
5l hpon1238 Hpon	nort2721 sout2727
5f maru1254
6f leqi1234
7l chas1234 Chashan
7l lash1243 Lashi
6l maru1249 Maru	dago1244 gawa1248 hlol1236 laki1245 lawn1238 wakh1246 zaga1238
6l pela1242 Pela
6l zaiw1241 Zaiwa	lang1311 nucl1311 polo1241
4f sout3159
5f acha1252
6l lian1258 Lianghe Achang
6l acha1249 Longchuan Achang	long1373 main1270 xian1249
6l luxi1238 Luxi Achang
6l ngoc1235 Ngochang
5f mran1234
6l inth1238 Intha-Danu	danu1251 inth1239
6f nucl1811
7f arak1255
8l marm1234 Marma
8l rakh1245 Rakhine
7l nucl1310 Burmese	boma1245 mand1476 yaww1238
7l oldb1235 Old Burmese
7l tavo1242 Tavoyan	dawe1238 merg1238 pala1339
6l taun1248 Taungyo
3f lolo1267
4f hani1249
5f biso1244
6f biso1241
7f bisu1246
8l bisu1244 Bisu
8l laom1237 Laomian
8l pyen1239 Pyen
7f phun1244
8l coon1239 Côông
8l phun1245 Phunoi	blac1268 hwet1239 khas1272 mung1263 whit1264
7l sang1320 Sangkong
7f uncl1502
8l bant1298 Bantang
8l cauh1234 Cauho
6f hani1250
7f bika1252
8l biyo1243 Biyo
8l enuu1235 Enu
8l kadu1253 Kaduo
8l mpii1239 Mpi
7f haya1251
8f akha1246
9f akeu1236
10l akeu1235 Akeu
10l luma1238 Luma
9l akha1245 Akha	akoo1247 ason1245
9l chep1243 Chepya
9l muda1235 Muda
8l hani1248 Hani	angl1266 dazh1234 gehu1234 guoh1234 guoz1234 khab1234 lami1239 luob1237 luom1234
7l honi1244 Honi	baih1238
6l phan1254 Phana'
6f sila1251
7l cosa1234 Cosao
7l sila1247 Sila
5f jino1236
6l buyu1238 Buyuan Jinuo
6l youl1235 Youle Jinuo
4f laho1234
5l kuco1235 Kucong
5l lahu1253 Lahu	lahu1254 naaa1244 nyii1239 sheh1238
5l lahu1252 Lahu Shi
4f nili1235
5f kazh1234
6l kats1235 Katso
6l sadu1234 Sadu
6l sama1295 Samatao
5f lawo1234
6l sout2719 Awu
6l lawu1238 Lawu
5f liso1234
6f lipo1243
7f lipo1244
8l lipo1242 Lipo
8l miqi1235 Miqie
7l lolo1259 Lolopo	nanh1240 shua1253 yaoa1238
7f unun9959
8l hler1235 Hlersu
8l limi1243 Limi
8f sout3411
9l mili1235 Mili
9l sout3129 Southern Lolopo
6f nucl1734
7f lisu1252
8f lalu1234
9f kuan1251
10f kuan1252
11l kuan1249 Kua-nsi
11l kuam1234 Kuamasi
10l sona1244 Sonaga
9f lalo1240
10l ekaa1234 Eka
10f grea1292
11f core1258
12f cent2297
13l west1506 Western Lalu
13l xish1235 Xishanba Lalo
12l dong1286 Dongshanba Lalo
12f uncl1503
13l east2696 Eastern Lalu
11l xuzh1234 Xuzhang Lalo
10l sout3210 Southern Lalo
10l yang1304 Yangliu
9l talu1238 Lavu-Yongsheng-Talu
8l lisu1250 Lisu	blac1267 dech1234 hual1240 lush1248 ning1281 nort3298
7l tang1372 Tanglang-Toloza
6f unun9958
7l lamu1257 Lamu
7l nalu1239 Naluo Yi
7l sama1296 Samatu
5f sout3212
6f sani1266
7l azha1235 Azha
7f sani1267
8l sani1269 Sani	nort2714 sout2721
8f sani1275
9l axiy1235 Axi Yi
9l azhe1235 Azhe
6f high1272
7f muji1235
8f lagh1244
9l lagh1245 Laghuu
9f thop1235
10f core1246
11f nucl1309
12f bokh1236
13l bokh1237 Bokha
13l phum1235 Phuma
12l muzi1235 Muzi
12f nort2715
13l nort2716 Northern Muji
13l sout2722 Southern Muji
11l qila1235 Qila Muji
10l thop1236 Thopho
8l moji1238 Moji
7f phow1235
8f anil1235
9l anip1235 Ani Phowa
9l labo1243 Labo Phowa
8f hlep1235
9l hlep1236 Hlepho Phowa
9f khlu1235
10l khlu1236 Khlula
10l zokh1238 Zokhuo
9l phuk1235 Phukha
6f niso1234
7f nisu1237
8f nisu1238
9l farn1234 Far Northwestern Nisu
9f nucl1833
10f nort2717
11l east2349 North-Central Nisu
11l nort2718 Northwestern Nisu	esha1238 xinp1238
10l sout2723 Southern Nisu
8l nyis1235 Nyisu
7f nucl1739
8f nasu1236
9f nesu1234
10f nasu1237
11l gepo1234 Gepo
11l same1240 Samei
11l sani1265 Sanie
11f unun9955
12l ayiz1244 Ayizi
12l ches1238 Chesu
11l wudi1238 Wuding-Luquan Yi	luqu1238 tazh1234 wudi1239
10f nesu1235
11l wume1235 Wumeng Nasu	henk1238 hezh1242 wein1239
11l wusa1235 Wusa Nasu	biji1244 dafa1241 qian1262
9l sich1238 Sichuan Yi	butu1242 huil1243 nort2713 yinu1238 yish1238
8l awuu1235 Southern Awu (Lope)
8f unun9956
9l aluo1235 Aluo
7f uncl1517
8l ache1244 Ache
6f rive1256
7f down1239
8f phup1238
9l phup1239 Phupa
9l phuz1235 Phuza	daba1263 suob1234
8f phup1236
9l alug1235 Alugu
9l phup1237 Phupha
7f upri1239
8l phal1256 Phala
8f phol1236
9l alop1235 Alo Phola
9l phol1237 Phola
6f unun9957
7l nisi1238 Nisi (China)
4f nuso1234
5l nusu1239 Nusu	cent2003 nort2719 sout2724
5l zauz1238 Zauzou	guol1234 wupi1238
4l phol1235 Pholo
3f mond1269
4f mond1268
5l maan1239 Maang
5l mang1429 Mango (China)
5l maza1306 Maza
5l muan1234 Muangphe
5f munj1248
6l mant1265 Mantsi
6l mond1267 Mondzi
4l kath1251 Thou-Kathu
3l ugon1239 Ugong	kokc1239 suph1238
3f unun9953
4l pail1244 Pai-lang
2f naqi1236
3f ersu1242
4l ersu1241 Ersu	hany1234 nucl1312 qing1242
4l lizu1234 Lizu	lisu1245 mian1258 naiq1234
4l tosu1234 Tosu	duox1238 xfyy1234
3l guiq1238 Guiqiong
3f naic1235
4f nais1236
5l laze1238 Laze
5l yong1270 Narua	lata1234 yong1288
5l naxi1245 Naxi	lapa1246 lich1241 luti1241
4l namu1246 Namuyi	east2350 west2416
4l shix1238 Shixing
3f qian1263
4f rgya1241
5f core1262
6f jiar1240
7l japh1234 Japhug	dats1234 gdon1234
7l tsho1240 Tshobdun
7l zbua1234 Zbu	sida1238
6l situ1238 Situ	jinc1238 lixi1238 maer1238 xiao1244
5f west2973
6f horp1240
7l horp1239 Stau-Dgebshes	daof1238 dgeb1234 east2851 gesh1238 phos1234 west2941
7l shan1274 Stodsde	dayi1243 puxi1242 zong1241
7l tang1334 Tangut
6l guan1266 Khroskyabs	eree1240 erga1238 guan1252 muer1238 siya1242 taiy1241 xiao1245 yelo1242
4f muya1239
5l east2351 Eastern Muya
5l west2417 Western Muya	nort3389 sout3361
4f pumi1242
5l nort2723 Northern Pumi	jisu1234 labo1245 mudi1234 sany1234 taob1238 taob1239 tuoq1234 zuos1234
5l sout2729 Southern Pumi	cent2357 daya1246 qing1238 renh1234 west2926 xich1234 xiny1234
4f qian1264
5l sout2728 Southern Qiang	daji1238 down1240 east2793 inwa1234 long1374 mian1253 taop1238 tong1330
5f upst1234
6l nort2722 Northern Qiang	cimu1238 heih1238 jiao1241 luhu1242 sanl1247 sout3258 weig1238 west2876 yadu1238
6l sout3257 Southeast Maoxian Qiang	gouk1234 yong1287
4l quey1238 Queyu
4f uncl1511
5f cham1336
6l drag1234 Drag-yab
6l lamo1245 Lamo	gser1234 lame1270 lamo1246
6l zlar1234 Zlarong
4l zhab1238 Zhaba
2f tuji1244
3l nort2732 Northern Tujia	baoj1238 long1377
3l sout2739 Southern Tujia
1f dhim1247
2l dhim1246 Dhimal	east2362 west2036
2l lhok1238 Lhokpu
2l toto1302 Toto
1f mish1241
2l idum1241 Idu	midu1234 mith1237
2l diga1241 Tawra
1l gong1251 Gongduk
1f hima1249
2l lepc1244 Lepcha	ilam1238 reng1254 tams1238
2f maha1306
3f kham1285
4f chep1244
5l bujh1238 Bujhyal
5l chep1245 Chepang	east2353 west2419
4l dura1244 Dura
4f kham1286
5f gama1260
6l gama1251 Gamale Kham	ghus1238 tama1326
6f parb1234
7l east2354 Eastern Parbate Kham	bhuj1238
7l west2420 Western Parbate Kham	luku1238 taka1261 thab1238 wale1244
5l shes1236 Sheshi Kham	jang1256 tapn1238
4f maga1261
5l east2352 Eastern Magar
5l west2418 Western Magar
3f kira1253
4f chau1260
5l jeru1240 Jerung	balk1255 madh1243 ratn1236
5l wamb1257 Wambule	bonu1238 ubuu1238
4f east2719
5f kham1300
6f kulu1252
7l kulu1253 Kulung (Nepal)	chha1251 chuk1270 kham1288 maha1294 naml1238 pelm1238 pidi1240 sota1241 tama1327
7l nach1240 Nachering	bang1337 dima1250 heda1238 khar1289 para1303 rakh1246
6l samp1249 Sampang	bhal1246 halu1238 khar1290 khot1254 phal1257 sama1297 tana1278 tong1311
5f sout2736
6f bant1280
7l bant1281 Bantawa	east2359 inte1256 nort2729 sout2737 west2423
7l wali1261 Waling
6l caml1239 Camling
6l dung1252 Dungmali	khes1241
6l puma1239 Puma
5f grea1285
6l chhu1238 Chhulung
6l chhi1245 Chintang
6l limb1266 Limbu	chat1267 pant1253 phed1238 tapl1238
6f yakk1237
7f athp1240
8l athp1241 Athpariya
8l belh1239 Belhariya
7l yakk1236 Yakkha	east2358 nort2728 sout2735
5f uppe1412
6f loho1238
7l nort2727 Lohorung	biks1238
7f yamp1244
8l sout2734 Southern Yamphu	gess1238 paoo1246 siba1240
8l yamp1242 Yamphu
6f mewa1252
7l east2357 Eastern Mewahang	dibu1238 mulg1243 suns1242
7l west2422 Western Mewahang	bala1299 bumd1238 bung1263 ling1268 saam1282 samb1304 sank1254 tamk1243
4f nort2730
5f bahi1256
6l bahi1252 Bahing	bane1244 dobo1243 namb1290 proc1238 rokh1238
6l sunw1242 Sunwar	sure1238
5l wayu1241 Wayu
4f west2424
5l koii1238 Koi	behe1240 sung1268
5l thul1246 Thulung	cent2007 east2360 lann1238 nort2731 sout2738
5l tilu1238 Tilung	chos1238 doru1238
4f uppe1413
5l dumi1241 Dumi	bras1238 khar1291 lamd1238 makp1238
5l khal1275 Khaling
3f newa1245
4f newa1247
5l east2773 Eastern Newari	badi1252 dola1240 dolk1238 doti1235 jeth1235 sind1275 tota1238
5l newa1246 Kathmandu Valley Newari	bagl1238 bakt1238 citl1238 kath1252 kath1254 pyan1234 west2965
5l paha1257 Pahari Newari	jamu1234 lali1243
4f than1258
5l bara1357 Baraamu
5l than1259 Thangmi	east2355 sind1274 west2421
1f kare1337
2f cent1999
3f geba1236
4l bwek1238 Bwe Karen
4l geba1237 Geba Karen
3f kaya1337
4f kaya1317
5l east2342 Eastern Kayah
5l west2409 Western Kayah
4l yint1235 Yintale Karen
3f kaya1316
4l brek1238 Brek Karen
4l manu1255 Manumanaw Karen
3l mobw1234 Mobwa Karen
2f nort2703
3l geko1235 Geko Karen
3l kaya1315 Kayan Lahwi
3l zaye1235 Lahta-Zayein Karen
3l yinb1236 Yinbaw Karen
2f peri1254
3l paok1235 Pa'o Karen	nort2705 sout2712
3f pwoo1239
4f east2341
5l pwoe1235 Pwo Eastern Karen	kanc1245 kawk1239 paan1239 ratc1238 tavo1241
5l pwow1235 Pwo Western Karen	maub1238 tuan1238
4f nort2704
5l phra1235 Phrae Pwo Karen
5l pwon1235 Pwo Northern Karen	maep1238 maes1238 omko1238
2f sout1554
3l paku1238 Paku Karen	bili1249 derm1238
3f sgaw1244
4l sgaw1245 S'gaw Karen	pala1338 pana1290
4l wewa1238 Wewaw
1f khob1235
2l bugu1246 Bugun	bich1234 dikh1234 kasp1234 namp1239 sing1271 wang1301
2f puro1234
3l sulu1241 Eastern Puroik	bugu1245 chay1250 kuru1311 lasu1234 sari1249
3l west2873 Western Puroik	bulu1255 kojo1234 rawa1269
2f meyi1234
3f chug1251
4l chug1252 Duhumbi
4l lish1235 Khispi
3f sher1256
4l sart1249 Sartang	jeri1243 khoi1252 khoi1253 rahu1234
4l sher1257 Sherdukpen	rupa1234 sher1261
1f gema1234
2l miju1243 Kman
2l zakh1243 Zakhring
1f kuki1245
2f anga1312
3f anga1286
4f anga1244
5f anga1287
6l anga1288 Angami Naga	chak1268 dzun1241 kehe1240 khon1248 kohi1249 mima1238 mozo1238 nali1243 teng1262 teny1242
6l chok1243 Chokri Naga
5l khez1235 Khezha Naga
5f naga1397
6l maon1238 Mao Naga	paom1238
6f poum1236
7l oina1234 Oinam
7l poum1235 Poumei Naga
4f poch1242
5l nort2725 Northern Rengma Naga
5l poch1243 Pochuri Naga
4f reng1253
5l sout2732 Southern Rengma Naga	azon1238 kete1251
5l sumi1235 Sumi Naga	daya1244 laze1239 zhim1238 zumo1240
3f aoic1235
4l aona1235 Ao Naga	chan1311 chon1286 dord1238 long1376 mong1332 teng1273 yach1234 yach1235
4l loth1237 Lotha Naga	kyon1245 kyon1246 kyoo1238 kyou1238 live1239 ndre1238 tson1248
4l sang1321 Sangtam Naga	kiza1238 phel1241 phot1238 pirr1238 purr1238 thuk1239
4l wuii1234 Wui
4f yimc1239
5l para1302 Jejara Naga
5f maku1272
6l long1375 Long Phuri Naga
6l maku1273 Makuri Naga
5l yimc1240 Yimchungru Naga	chir1282 mini1250 pher1238 sout2731 tikh1241 waii1241 yimc1241
2f karb1240
3l amri1238 Amri Karbi	lowe1466 uppe1486
3l karb1241 Hills Karbi	chin1477 mirl1238 rong1265
2f kuki1246
3f cent2330
4f cent2005
5l tawr1235 Laamtuk Thet
5f laic1236
6f fala1242
7l bawm1236 Bawm Chin
7l bual1235 Bualkhaw Chin
7l fala1243 Falam Chin
6l haka1240 Haka Chin	klan1242 shon1249 zokh1239
5f mizo1244
6l darl1242 Darlong
6f hmar1240
7l biet1238 Biete
7f hmar1242
8l hmar1241 Hmar	khaw1234 thie1234
8l syri1242 Syriem
7l hran1239 Hrangkhol	hade1238
7l saka1283 Sakachep-Chorei	chor1278 sake1246
6l lush1249 Mizo	fann1238 leee1238 mizo1245 ngen1250 ralt1243 tlau1238
5l pank1249 Pangkhua
4f mara1381
5f nucl1757
6l laut1236 Lautu
6l mara1382 Mara Chin	hlaw1238 tlon1239
6l shen1247 Shendu
6l zyph1238 Zyphe	lowe1400 uppe1411
5l sent1260 Senthang Chin
5l zotu1235 Zotung Chin
3f oldk1252
4f anal1240
5l anal1239 Anal	laiz1241 muls1238
5l lamk1238 Lamkang
4f cent2411
5l aimo1244 Aimol	khur1238 sutp1234
5l chir1283 Chiru
5l puru1266 Purum
4l rang1267 Halam	bong1300 bong1301 chor1276 dabb1234 hran1240 kaip1242 kalo1267 lank1243 mols1234 mors1234 rang1271
4f kolh1241
5l khar1288 Kharam Naga
5l koir1240 Koireng
5l komi1270 Kom (India)	kolh1240
5f tara1327
6l chot1239 Chothe
6l tara1313 Tarao
4f moyo1240
5l mons1234 Monsang Naga
5l moyo1238 Moyon
4l sorb1250 Sorbung
3f peri1260
4f khom1240
5l east2779 Eastern Khumi Chin
5l khum1248 Khumi Chin	kami1254 kham1284 khim1238 khum1249 khun1258 khwe1238 kumi1246 ngal1290 yind1246
5l mroc1235 Mro Chin
5l reng1255 Rengmitca
4f nort3179
5f siza1239
6f gang1271
7l gang1266 Gangte
7l vaip1239 Vaiphei
6l ngaw1239 Ngawn Chin
6l simt1238 Simte
6l siyi1240 Sizang Chin
6l zouu1235 Zou
5f thad1239
6l pait1244 Paite Chin	bukp1238 dapz1238 dimm1239 dimp1238 lamz1238 lous1238 telz1238 tuic1245
6l ralt1242 Ralte
6l tedi1235 Tedim Chin	kamh1239 sokt1238
6l thad1238 Thado Chin	bait1247 chan1312 hawk1238 jang1255 kaok1238 khon1237 kipg1238 lang1313 sair1238 shit1241 sing1263 than1256
4f sout3160
5f asho1237
6l asho1236 Asho Chin	chit1280 khya1239 lemy1239 minb1243 sain1244 sand1269 thay1247
6l sumt1234 Sumtu Chin
5f choi1241
6l chin1478 Chinbon Chin
6f daai1235
7l daai1236 Daai Chin	kanp1238 matu1256 pale1252
7l kaan1248 Kaang Chin
7l munc1235 Mün Chin	nitu1238
6l ngal1291 Nga La	halt1238 thui1238 tlam1238 vala1243
2l mani1292 Manipuri	loii1241 meit1246 pang1284
2f tang1335
3f mari1415
4l khoi1251 Khoibu
4l mari1416 Maring Naga
3f sino1246
4l chal1279 Challow
4l east2902 East Tusom
4l kong1298 Kongai
4f nucl1829
5l tang1336 East-Central Tangkhul Naga	cent2412 east2903 kach1286 phad1238 tang1386 ukhr1238
5l lair1234 Lairamlo
5l nort3287 North-Central Tangkhul Naga
5l nort3286 Northern Tangkhul Naga
5l khan1277 Southern Tangkhul Naga	gord1234 gord1235 khan1281 kupo1240
4l suan1234 Suansu
2f zeme1241
3l inpu1234 Inpui Naga
3l mara1379 Maram Naga	mara1380 ngat1245 tkhu1238 will1242
3f nucl1313
4l lian1251 Liangmai Naga
4f mzie1236
5l mzie1235 Mzieme Naga
5l zeme1240 Zeme Naga	njau1238 pare1267
3l rong1266 Rongmei Naga	song1297
3l than1255 Thangal Naga
1f macr1275
2f baic1239
3l nort2724 Northern Bai	biji1251 egab1234 enqi1234 luob1236 nuji1238 tuol1234
3f sout3254
4l cent2004 Central Bai	eryu1239 heqi1238 jian1239 lanp1241 yunl1238
4l sout2730 Southern Bai	dali1242 qili1234 xian1250 zhou1234
2f tali1265
3l caij1234 Caijia
3f long1422
4l long1417 Longjia
4l lure1234 Luren
1f macr1268
2f koro1317
3l koro1316 Koro
3l mila1245 Milang
2f tani1259
3f east2361
4l bori1243 Bori-Karko	bori1245 kark1255 komk1238 pasi1253 shim1250
4l misi1242 Mising-Padam-Miri-Minyong	miny1239 miny1240 miri1271 pada1257
3f prew1234
4f damu1237
5l damu1236 Damu	pang1285
5l tang1377 Tangam
4f west2797
5l apat1240 Apatani
5l boka1249 Bokar-Ramo	ashi1243 pail1243 ramo1243
5f suba1255
6f bang1372
7l naaa1245 Na	bang1338
7l tagi1241 Tagin
6l galo1242 Galo
6l nyis1236 Nyishi-Hill Miri	akal1238 hill1258 nish1241
1f miji1239
2l bang1369 Bangru	bang1377 leva1238
2l saja1240 Sajolang	east2847 west2937
1f mrui1235
2l anuu1241 Anu-Hkongso	anuu1243 hkon1236
2l mruu1242 Mru
1f nung1293
2f guno1235
3l drun1238 Drung	dulo1243 nuri1244
3l nung1282 Nung (Myanmar)	byab1238 chol1277 gwaz1238 kizo1238 miko1239 nora1239
2l rawa1265 Rawang	aguu1241 hpun1238 htis1238 kunl1238 long1385 matw1238 mutw1238 nucl1319 serh1238 serw1238 tang1339 taro1261 wada1259 wahk1238 zith1239
1l olek1239 Olekha	east2810 nort3291 olee1239 sout3272
1f raji1239
2l raji1240 Raji
2f raut1240
3l raut1239 Raute
3l rawa1264 Rawat
1f sini1245
2f clas1255
3l lite1248 Classical Chinese
3f midd1354
4l ganc1239 Gan Chinese	anyi1247 chan1317 fugu1238 jich1238 nanc1254 ping1246 yili1247 ying1246
4l hakk1236 Hakka Chinese	chan1325 hail1247 huiz1243 lian1259 liud1234 ming1255 ning1269 ning1278 qing1239 raop1234 sanh1239 shan1292 taoy1234 ting1250 tong1314 wupi1239 yong1284 yueb1238 yuet1238 yuez1238 yugu1248
4l midd1344 Middle Chinese	comm1247 zhon1237
4f nort3155
5l jiny1235 Jinyu Chinese	huhe1234 ping1247 taiy1243
5f mand1471
6l daoh1239 Daohua
6l hezh1244 Hezhou
6l mand1415 Mandarin Chinese	beij1234 beij1235 chen1267 guiy1236 haer1234 hefe1234 huab1238 jilu1239 jina1245 jing1262 kunm1234 lanz1234 nanj1234 ning1279 nort3283 qing1240 rong1271 shen1252 taib1240 tian1238 wuha1234 wulu1243 xian1253 xibe1241 xina1239 xini1234 yang1306 yinc1239 ying1249 yuci1234 zhen1241
6l tang1373 Tangwang
6l wutu1241 Wutunhua
6f zhon1236
7l dung1253 Dungan	ganz1245 shaa1242 yage1238
7l gang1272 Gangou
4l quji1234 Qujiang Hakka-Shibei Shaoguan Tuhua
4f wuhu1234
5l huiz1242 Hui Chinese	hong1243 hong1244 huan1251 jing1261 jixi1238 qide1238 shex1234 sout3255 tang1380 tunx1234 wuyu1234 xiun1234 xiuy1238 yanz1241 yixi1234
5l wuch1236 Wu Chinese	chuq1241 chuz1238 hang1257 huzh1239 jiax1234 jinh1238 lins1238 long1386 ning1280 nort3273 nort3274 ouji1238 pili1238 qing1241 shan1293 shil1262 sout3256 suhu1238 suzh1234 taig1246 taih1244 taiz1238 tiao1238 tong1313 wuxi1234 wuzh1238 xuan1238 yong1273 zhou1235
4l xian1251 Xiang Chinese	baoj1239 chan1316 chan1326 chen1268 chen1269 dong1298 guzh1234 heng1239 huay1242 jian1243 jish1242 loud1234 luos1238 luxi1239 quan1243 shua1258 xian1254 xupu1234 yiyu1234 yong1285 yuan1243 yuey1234
4f yuep1234
5f ping1245
6l nort3268 Northern Pinghua	dong1299 guil1241
6l sout3250 Southern Pinghua	nann1239 nann1240 upri1240
5l yuec1235 Yue Chinese	cant1236 danc1234 gaol1235 gaoz1234 guan1279 guan1280 guin1237 jian1244 qinl1235 samy1234 siyi1236 tank1239 tois1237 vanc1237 wuhu1235 wuzh1239 xian1255 xigu1234 yang1307 yong1286 yueh1236 zhon1239
2f minn1248
3f coas1318
4l mind1253 Min Dong Chinese	funi1234 fuzh1239
4l minn1241 Min Nan Chinese	chae1235 chan1329 chao1238 chao1239 dati1239 fuji1236 hain1237 hain1238 hokk1242 leiz1236 long1252 nanl1234 qion1239 sanx1234 shan1244 taib1242 wann1243 wenc1234 xiam1236 yaxi1234 zhan1240 zhen1239 zhon1238
4l puxi1243 Pu-Xian Chinese	puti1238 xian1252
3f inla1267
4l minb1244 Min Bei Chinese	chon1289 jian1240 jian1241 jian1242 minb1236 shao1234 shao1235 shun1239 song1309 zhen1242
4l minz1235 Min Zhong Chinese
2l oldc1244 Old Chinese	late1251 shan1294
2l waxi1236 Waxianghua
1f unun9951
2l namm1235 Nam
0f krua1234 Kru
1f east2415
2f bakw1242
3l bakw1243 Bakwé	dafa1242 defa1250 depl1238 niga1242 nyin1249
3l wane1242 Wané
2f bete1265
3f east2416
4l gagn1235 Gagnoa Bété	gbad1242 kpak1238 neke1238 niab1238 zadi1238 zebi1238
4l kouy1238 Kouya
3f west2489
4l dalo1238 Daloa Bété
4l godi1239 Godié	dagl1238 dlog1238 glib1238 jluk1238 kagb1242 koyo1243 nugb1238 nyag1246 tigl1238
4l guib1246 Guiberoua Béte	guib1247 soub1242
2f dida1244
3f dida1245
4f gueb1239
5l gabo1234 Gabogbo
5l lako1244 Lakota Dida	vata1239
4l yoco1235 Yocoboué Dida	divo1238 lozo1238
3l neyo1238 Neyo
2f unun9909
3l kodi1246 Kodia
1f grea1300
2l kuwa1247 Kuwaa
2f west2485
3f greb1258
4f aizi1248
5l mobu1235 Mobumrin Aizi
5l tiag1235 Tiagbamrin Aizi
4f greb1257
5f ivor1240
6l pyek1235 Pye Krumen	dugb1238 gbow1238 piee1238 trep1238 wlep1238 wluw1238 yapo1245 yrew1238
6f tepo1241
7l plap1239 Plapo Krumen
7l tepo1239 Tepo Krumen	bapo1238 dapo1239 glaw1238 honp1238 plap1238 tepo1240 wlop1238 yrep1238
5f greb1256
6f nort3193
7f barc1236
8l barc1235 Barclayville Grebo	kple1238 wede1238
8f gbol1236
9l cent2041 Central Grebo	boro1276 doro1261 glob1238 nyen1259 trem1243
9l gbol1235 Gboloo Grebo	biab1239 dedi1238 gede1242 nyan1312
7l nort2810 Northern Grebo	ched1238 ejee1238 fopo1238 gbep1238 jede1238 keti1246 klep1238 niti1248 nort2811 pali1275 sabo1240 tien1243 tuob1242 webo1238
6l sout2826 Southern Grebo	gleb1238 jabo1238 nyab1254 wrel1238
3f weeb1234
4f bass1266
5f bass1262
6l nucl1418 Bassa	cent2040 gbas1238 gbor1241 hwen1238 maba1271 rive1258
6l dewo1238 Dewoin
6l gbii1242 Gbii	dorb1243 kplo1238
5f klao1242
6l klao1243 Klao	cent2039 east2413 west2486 west2487
6l taju1238 Tajuasohn
4f weea1234
5f guer1244
6l daho1238 Daho-Doo
6l glar1241 Glaro-Twabo	glar1242 twab1238
6l glio1241 Glio-Oubi
6f guer1240
7l weso1238 Wè Southern	beuu1238 fleo1238 gboo1246 neao1241 nyeo1239 zaaa1238 zagn1241 zagn1242 zibi1242
7l wewe1238 Wè Western	kaor1241 nidr1238
6l sapo1251 Sapo	juar1239 kaba1280 nomo1238 putu1242 sink1244 waya1266
6l west2488 Western Krahn	biai1238 gbae1238 gbar1247 gboo1245 gbor1242 kpea1238 pewa1238 ploo1238
5l east2414 Konobo-Eastern Krahn	gorb1238 kann1256 kono1266 tchi1246
5l nyab1255 Nyabwa	nucl1419 nyed1238
5l weno1238 Wobe-Wè Northern	peom1238 semi1261 taoo1239
0f more1255 Yam
1f kanu1280
2f ngkr1234
3f ngka1236
4l badi1247 Ngkontar Baedi
4l ngka1235 Ngkontar Ngkolmpu
3l sota1242 Sota Kanum
2l smar1235 Smärky Kanum	bark1251 ngka1237 ngkr1235 ngkr1236 ngkr1237 ngkr1238
1f more1256
2f namb1292
3f nama1270
4l dree1234 Dre
4l nama1266 Nama (Papua New Guinea)
3l nama1267 Namat
3l namb1293 Nambo	namn1239 nucl1459
3f namo1249
4l lenn1234 Len
4l namo1246 Namo
3l neme1244 Neme
3l nenn1238 Nen
2f tond1250
3l aram1253 Arammba
3f wara1293
4l wara1294 Anta-Komnzo-Wára-Wérè-Kémä	anta1254 kama1361 komn1238 wara1295 were1243
4l kunj1246 Kánchá
3l blaf1238 Mblafe-Ránmo	mbla1238 ranm1238
3l rema1238 Rema
3l gunt1241 Warta Thuntai	bala1317 bens1234 kann1258 koro1319 koro1320
2l yeii1239 Yei	lowe1408 uppe1421
0f song1307 Songhay
1f east2431
2l humb1243 Humburi Senni Songhay	djen1243 mare1257
2l koyr1242 Koyraboro Senni Songhai
2l tond1249 Tondi Songway Kiini
2f zarm1240
3l dend1243 Dendi (Benin)
3l zarm1239 Zarma	kaad1238 kour1234 wogo1234 zarm1241
1f nort2822
2l koyr1240 Koyra Chiini Songhay	djen1242 koyr1241
2f nort2823
3l kora1291 Korandje
3l tada1238 Tadaksahak
3l tagd1238 Tagdal	airr1238 azaw1238 taba1272
3l tasa1240 Tasawaq
0f west1493 West Bird's Head
1f sege1236
2l moii1235 Moi (Indonesia)	moia1234 mois1234
2l sege1235 Seget
1f sout1499
2l kala1256 Kalabra
2l mora1239 Moraid
2l tehi1237 Tehit	fkar1237 imya1235 mbol1235 saif1237 sawi1235 sfar1238 tehi1239
0p sign1238 Sign Language
1f auxi1235
2l aust1253 Australian Aborigines Sign Language	alya1240 anma1240 aran1270 dier1242 guri1252 guri1253 jing1268 kayt1240 kuka1248 mani1310 mudb1241 nort3418 nort3419 nort3420 tenn1247 tenn1248 warl1258 warl1259 warl1260 waru1270 west3006
2l arme1259 Baraninsky Armenian Sign Language
2l mona1241 Monastic Sign Language	angl1242 augu1237 bene1236 cist1236 trap1238
2l plai1235 Plains Indian Sign Language
1f deaf1237
2l adam1238 Adamorobe Sign Language
2l afgh1239 Afghan Sign Language
2l alsa1242 Al-Sayyid Bedouin Sign Language
2l alba1271 Albanian Sign Language
2l alba1273 Albarradas Sign Language
2l alip1234 Alipur Sign Language
2l amam1247 Amami O Shima Sign Language
2l anga1315 Angami Naga Sign Language
2l arab1399 Arab El-Naim Sign Language
2f arab1398
3l egyp1238 Egypt Sign Language
3l kuwa1252 Kuwaiti Sign Language
3f leva1240
4l iraq1246 Iraqi Sign Language
4l kurd1260 Kurdish Sign Language
4l jord1238 Levantine Arabic Sign Language
3l liby1235 Libyan Sign Language
3l saud1238 Saudi Arabian Sign Language
3l yeme1237 Yemeni Sign Language
2l arge1236 Argentine Sign Language
2f bsli1234
3f banz1243
4f aust1310
5l aust1271 Auslan
5l fiji1246 Fiji Sign Language
5l papu1255 Papua New Guinean Sign Language
5l solo1262 Solomon Islands Sign Language
4l brit1235 British Sign Language
4l newz1236 New Zealand Sign Language
3l mari1381 Maritime Sign Language
3f sout3228
4l leso1234 Lesotho Sign Language
4l nami1249 Namibian Sign Language
4l sout1404 South African Sign Language
3l sril1237 Sri Lankan Sign Language
2l bank1251 Ban Khor Sign Language
2l fren1280 Bay Islands Sign Language
2l berb1261 Berbey Sign Language
2l bhut1234 Bhutanese Sign Language
2l brib1244 Bribri Sign Language
2l brun1247 Brunca Sign Language
2l bura1295 Bura Sign Language
2f nucl1761
3l chin1283 Chinese Sign Language	nort3338 shan1269
3l hong1241 Hong Kong-Macau Sign Language
2l camb1244 Cambodian Sign Language
2l cena1234 Cena
2l cent2319 Central Taurus Sign Language
2l chil1264 Chilean Sign Language
2l cuba1235 Cuba Sign Language
2f dgsi1234
3l germ1281 German Sign Language
3l isra1236 Israeli Sign Language
3l swis1240 Swiss-German Sign Language
2l dadh1234 Dadhkai Village Sign Language
2l doue1234 Douentza Sign Language
2l douz1234 Douz Sign Language
2l einm1234 Ein Mahal Sign Language
2l enga1253 Enga Sign Language
2l extr1248 Extreme North Cameroon Sign Language
2l fnqi1234 Far North Queensland Indigenous Sign Language
2l ghan1245 Ghandruk Sign Language
2l ghar1240 Ghardaia Sign Language
2l guat1249 Guatemalan Sign Language
2l guin1260 Guinea-Bissau Sign Language
2l haus1246 Hausa Sign Language
2l hawa1235 Hawai'i Sign Language
2l ibok1234 Ibokun Sign Language
2f indo1331
3f indo1332
4l indi1237 Indian Sign Language	bang1373 bomb1264 calc1236 delh1234 kolk1234 shil1266
4l paki1242 Pakistan Sign Language
3l nepa1250 Nepalese Sign Language
2l inui1247 Inuit Sign Language
2l isya1234 Isyarat Lama Asli Bali
2l isya1235 Isyarat Lama Cicendo
2f jsli1234
3l japa1238 Japanese Sign Language	haku1235 osak1240 osak1241 toky1240
3l kore1273 Korean Sign Language
3l taiw1241 Taiwan Sign Language	kaoh1238 tain1241 taip1235
2l jama1256 Jamaican Country Sign Language
2l jhan1234 Jhyankot Sign Language
2l juml1239 Jumla Sign Language
2l kafr1234 Kafr Qasem Sign Language
2l kail1256 Kailge Sign Language
2l kaja1257 Kajana Sign Language
2l beng1239 Kata Kolok
2l keny1241 Kenya-Somali Sign Language
2l kere1299 Keresan Pueblo Indian Sign Language
2f lsfi1234
3f asli1244
4f amer1258
5l amer1248 American Sign Language	amer1260 buru1325
5l chad1238 Chadian Sign Language
5l domi1236 Dominican Sign Language
5l ghan1235 Ghanaian Sign Language
5l guya1253 Guyana Sign Language
5l hait1245 Haitian Sign Language
5l jama1263 Jamaican Sign Language
5l trin1277 Modern Trinidad and Tobago Sign Language
5l nige1240 Nigerian Sign Language
4l burk1234 Burkina Faso Sign Language
4l cost1249 Costa Rican Sign Language
4l ethi1238 Ethiopian Sign Language	addi1234 hosa1234
4l gamb1259 Gambian Sign Language
4l guin1250 Guinean Sign Language
4f cost1251
5l chir1296 Chiriqui Sign Languages
5l hond1239 Honduras Sign Language
5l pana1308 Panamanian Sign Language
4f mala1548
5f indo1333
6l indo1291 Jakartan Sign Language
6l yogy1234 Yogyakarta Sign Language
5l mala1412 Malaysian Sign Language
5l sela1253 Selangor Sign Language
4l moro1242 Moroccan Sign Language
4l phil1239 Philippine Sign Language
4l puer1237 Puerto Rican Sign Language
4l queb1245 Quebec Sign Language
4l sier1246 Sierra Leone Sign Language
4l thai1240 Thai Sign Language
4l ugan1238 Ugandan Sign Language
4f west2886
5l boli1236 Bolivian Sign Language
5l colo1249 Colombian Sign Language
5l ecua1243 Ecuadorian Sign Language
5f peru1236
6l inma1234 Inmaculada Sign Language
6l peru1235 Peruvian Sign Language
3l alge1235 Algerian Sign Language
3l braz1236 Brazilian Sign Language
3f cent2306
4l bulg1240 Bulgarian Sign Language
4f nucl1839
5l aust1252 Austrian Sign Language
5l czec1253 Czech Sign Language
5l hung1263 Hungarian Sign Language	buda1244 debr1240 eger1238 misk1242 sopr1238 szeg1238
5l slov1263 Slovakian Sign Language
4l poli1259 Polish Sign Language
4l roma1324 Romanian Sign Language
3f dutc1259
4f belg1242
5l lang1248 Langue des signes de Belgique Francophone
5l vlaa1235 Vlaamse Gebarentaal
4l dutc1253 Dutch Sign Language
3l fren1243 French Sign Language	mars1235
3l gree1271 Greek Sign Language
3l iris1235 Irish Sign Language
3f ital1288
4l ital1275 Italian Sign Language
4l swis1235 Swiss-Italian Sign Language
4l tuni1249 Tunisian Sign Language
3l mexi1237 Mexican Sign Language
3l swis1241 Swiss-French Sign Language
3f west2993
4f dani1289
5l dani1246 Danish Sign Language
5l icel1236 Icelandic Sign Language
4f norw1261
5l mada1271 Madagascar Sign Language
5l norw1255 Norwegian Sign Language	holm1236 oslo1237 tron1237
3f yugo1239
4l croa1242 Croatian Sign Language
4l yugo1238 Yugoslavian Sign Language
2l bama1249 Langue de Signes Malienne
2l lang1335 Langue des Signes Zairoise
2l lang1336 Langue des Signes de Bouakako
2l latv1245 Latvian Sign Language
2l ling1271 Língua de sinais Fortalezinha
2l ling1272 Língua de sinais de Caiçara
2l ling1273 Língua de sinais do Uiramutã
2l macu1262 Macushi Sign Language
2l maga1273 Magajingari Sign Language
2l mala1549 Malawian Sign Language
2l malt1238 Maltese Sign Language
2l mara1418 Marajo Sign Language
2l mard1245 Mardin Sign Language
2l maun1242 Maunabudhuk and Bodhe Local Sign
2l maur1240 Mauritian Sign Language
2l mave1234 Mavea Sign Language
2l maxa1248 Maxakali Sign Language
2l mbou1245 Mbour Sign Language
2f meem1234
3l meem1235 Meemul Ch'aab'al
3l yuca1236 Yucatec Maya Sign Language	cepe1238 chic1281 nohk1238 tras1238
2l mehe1245 Mehek Sign Language
2l miri1273 Miriwoong Sign Language
2l miya1268 Miyakubo Sign Language
2l mofu1251 Mofu-Gudur Sign Language
2l moun1255 Mount Avejaha Sign Language
2l moza1235 Mozambican Sign Language
2f myan1234
3l mand1477 Mandalay Myanmar Sign Language
3l yang1309 Yangon Myanmar Sign Language
2l nana1261 Nanabin Sign Language
2l neba1243 Nebaj Shared Homesign Systems
2l nica1238 Nicaraguan Sign Language
2l nuev1238 Nueva Vida Maijuna Sign Language
2f oksl1234
3l mart1251 Martha's Vineyard Sign Language
3l oldk1238 Old Kentish Sign Language
2f oldc1250
3l chia1237 Chiangmai Sign Language
3l oldb1247 Old Bangkok Sign Language
2l orig1234 Original Costa Rican Sign Language
2l papi1256 Papiu Yanomama Sign Language
2l para1318 Paraguayan Sign Language
2l pena1248 Penang Sign Language
2f prov1248
3l oldc1248 Old Cayman Sign Language
3l prov1243 Providencia Sign Language
2l qahv1234 Qahvehkhaneh Sign Language
2f russ1270
3l esto1238 Estonian Sign Language
3f nucl1824
4f cent2419
5l mold1243 Moldova Sign Language
5l russ1255 Russian-Tajik Sign Language	kaza1251 russ1271 taji1251
5l ukra1235 Ukrainian Sign Language
4l geor1254 Georgian Sign Language
4l lith1236 Lithuanian Sign Language
4l mong1264 Mongolian Sign Language
2l salv1237 Salvadoran Sign Language
2l chat1269 San Juan Quiahije Chatino Sign Language
2l saot1241 Sao Tome and Principe Sign Language
2l seyc1234 Seychelles Sign Language
2l sina1273 Sinasina Sign Language
2l sivi1235 Sivia Sign Language
2l sout3305 South Rupununi Sign
2l sout3410 South Sudanese Sign Language
2f span1269
3f nucl1840
4l cata1241 Catalan Sign Language
4l span1263 Spanish Sign Language
4l vale1251 Valencian Sign Language
3l vene1237 Venezuelan Sign Language
2f swed1257
3f finn1319
4l finl1235 Finland-Swedish Sign Language
4l finn1310 Finnish Sign Language
3l port1277 Portuguese Sign Language	lisb1236 opor1243
3l swed1236 Swedish Sign Language
2l tanz1238 Tanzanian Sign Language
2l tebu1240 Tebul Sign Language
2l tere1282 Terena Sign Language
2l tibe1277 Tibetan Sign Language
2l turk1288 Turkish Sign Language
2f unun9986
3l rwan1246 Rwandan Sign Language
2l urub1243 Urubú-Kaapor Sign Language
2l urug1238 Uruguayan Sign Language
2f viet1253
3l haip1238 Haiphong Sign Language
3l hano1243 Hanoi Sign Language
3l hoch1237 Ho Chi Minh City Sign Language
2l wani1243 Wanib Sign Language
2l wimb1234 Wimbum Sign Language
2l yoln1234 Yolngu Sign Language
2l yoru1246 Yoruba Sign Language
2l pers1244 Zaban Eshareh Irani
2l zamb1239 Zambian Sign Language
2l zimb1247 Zimbabwe Sign Language	mani1306 mash1272 masv1236 mate1262 midl1242 zimb1235 zimb1248
2l zina1239 Zinacantec family homesign
1f pidg1253
2l inte1259 International Sign
0f narr1279 Narrow Talodi
1f bura1298
2f ache1247
3l ache1245 Acheron	east2430 west2504
3l toch1257 Tocho
2f ngil1241
3l dagi1241 Dagik
3l ngil1242 Ngile	ahei1238 dalo1239 masa1302 masa1303
2f ndin1246
3l ndin1245 Nding
3l talo1250 Tasomi-Tata
1f lumu1240
2l lumu1239 Lumun
2l toro1251 Torona
0f kond1302 Konda-Yahadian
1l kond1303 Yaben (Konda)
1l yaha1248 Yahadian
0f jara1244 Jarawa-Onge
1l jara1245 Jarawa (India)
1l onge1236 Önge
0f tara1323 Tarascan
1l pure1242 Purepecha	coma1247 cuan1234 east2899 lake1262 nort3409 zapa1254 zipi1234
1l west2631 Western Highland Purepecha	cher1274 elev1234 pama1256 sanj1290 sanl1251 tare1240
0f sout1516 South Bird's Head Family
1f east1439
2f kemb1251
3l aran1237 Dombano	domb1240 keca1234 tomu1234
3l kemb1235 Kemberano	bara1347 weri1246
2l koko1265 Kokoda	kasu1243 negr1235 taro1259
1l kabu1249 Kaburi
1l kais1235 Kais
1l pura1253 Puragi
0f toro1256 Tor-Orya
1l orya1242 Orya	bara1373 timu1264 yaps1238
1f tora1268
2l beri1254 Berik
2f coas1312
3f beta1259
4l beta1253 Betaf
4l vito1235 Vitou
3l bone1255 Bonerif
3l dabe1239 Dabe
3l jofo1235 Jofotek-Bromnya
3l kede1239 Keder
3l kwin1242 Kwinsu
2l itik1240 Itik	itti1241 itti1242
2l kwes1245 Kwesten
2l mand1443 Mander
2l mare1261 Maremgi
0f chib1249 Chibchan
1f core1252
2f isth1243
3f dora1241
4l chan1324 Changuena
4l dora1242 Dorasque
3f east2569
4f guay1266
5l bugl1243 Buglere	boko1272 saba1272
5l ngab1239 Ngäbere	east2570 vali1239
4f kuna1280
5l bord1248 Border Kuna
5l sanb1242 San Blas Kuna	baya1263 chua1255
3f west2641
4l boru1252 Boruca
4l teri1250 Teribe
4f vice1244
5l brib1243 Bribri	amub1238 coro1254 sali1302
5l cabe1245 Cabécar	chir1293 estr1249 teli1245 ujar1238
2f magd1236
3f nort3000
4f arhu1241
5l cogu1240 Cogui
5f east2571
6l arhu1242 Arhuaco
6f east2572
7l kank1244 Kankuamo
7l mala1522 Malayo
4l chim1309 Chimila
3f sout3015
4l bari1297 Barí
4f chib1269
5l chib1270 Chibcha
5l duit1239 Duit
4f tune1260
5l ango1257 Angosturas Tunebo
5l barr1251 Barro Negro Tunebo
5l cent2150 Central Tunebo
5l west2651 Western Tunebo
2f unun9943
3l anti1242 Antioquian
2f voti1248
3l huet1235 Huetar
3l male1297 Maléku Jaíka
3l rama1270 Rama
1l pech1241 Pech
0f kera1258 Keram
1f east2864
2l amba1269 Ambakich	nort2931 sout2951
2l apma1241 Ap Ma	kamb1306
1f mong1343
2f mwak1234
3l mong1344 Mwakai	kaim1242 mong1348
3l lang1328 Pondi
2l yaul1241 Ulwa (Papua New Guinea)	manu1264 maru1253
0f kamu1264 Kamula-Elevala
1f awin1249
2l aeky1238 Aekyom	east2522 nort2932 sout2952
2l pare1271 Pare
1l kamu1260 Kamula
0f shas1238 Shastan
1l kono1241 Konomihu
1f nucl1814
2l okwa1235 Okwanuchu
2l shas1239 Shasta
1f uncl1531
2l newr1237 New River Shasta
0f turk1311 Turkic
1f bolg1249
2l bolg1250 Bolgarian
2l chuv1255 Chuvash	anat1247 viry1239
1f comm1245
2l turk1303 Khalaj Turkic	nort3422 sout3395
2f kipc1240
3f kipc1239
4f nort3424
5f nort2696
6f bash1267
7l bash1264 Bashkir	burz1239 kuva1242 yurm1239
7l tata1255 Tatar	astr1246 kasi1251 kaza1250 midd1325 tept1239 ural1273 west2405
6l sibe1250 Siberian Tatar	bara1273 tara1312 tevr1238 tobo1249 tobo1250 tomm1241 tyum1239 zabo1238
5f west1472
6f crim1256
7f crim1259
8l crim1257 Crimean Tatar	cent1995 cuma1241 dobr1234
8l krym1236 Krymchak
7l urum1249 Kipchak Urum
6l kara1464 Karaim	east2335 gali1260 luts1234 nort2691 sout3266 west2883
6f kauk1241
7l kara1465 Karachay-Balkar	balk1253 kara1466
7l kumy1244 Kumyk	buin1246 khai1248 khas1271
4f sout3396
5f east2791
6l kirg1245 Kirghiz	nort2693 sout2702
6l sout2694 Southern Altai	alta1277 kalm1245 tala1279 tele1257 tele1258
5f sout2701
6l kara1467 Kara-Kalpak	nort2694 sout2703
6l kaza1248 Kazakh	nort2695 sout2704 west2404
6l noga1249 Nogai	alab1256 blac1266 cent1996 kara1509 nort2692 whit1262 yurt1234
4f unun9944
5l pech1242 Pecheneg
3f uygh1241
4l chag1247 Chagatai
4f uygh1240
5f uigh1243
6l ainu1251 Ainu (China)	east2907 west3009
6l ilit1241 Ili Turki
6l uigh1240 Uighur	cent1994 ilii1241 kash1278 khot1252 kuch1247 lopn1238 mogh1248 qomu1235 tari1267 tari1268 turf1238 urum1248
5f uzbe1247
6l nort2690 Northern Uzbek
6l sout2699 Southern Uzbek
2f oghu1243
3f nucl1769
4f azer1255
5l nort2697 North Azerbaijani	airy1239 baku1259 borc1242 cent2356 derb1245 east2839 ganj1240 kara1470 lenk1246 nakh1244 nort3322 nukh1239 ordu1239 qaba1238 qaza1238 quba1245 qyzy1236 saly1245 sham1275 shus1247 sout3306 tere1273 west2924 yere1242 zaqa1241
5l sout2697 South Azerbaijani	afsh1238 ayna1239 baha1255 baya1256 dara1256 galu1241 kars1238 kirk1242 lotf1234 moqa1238 nafa1255 pish1238 qaja1238 qara1243 shah1257 sonq1234 tabr1242 zanj1239
4f east2334
5l khor1269 Khorasan Turkic	lang1340 nort2689 nort3352 sout2698 sout3335 west2403 west2950
5l turk1304 Turkmen	anau1242 cawd1238 esar1239 gokl1239 khas1270 nere1239 nokh1239 saly1244 sary1240 teke1272 yomu1239
4l qash1240 Qashqa'i	afsh1239 kash1283 qazw1234 sola1234
4f west2406
5l gaga1249 Gagauz	bulg1263 mari1413
5l balk1254 Rumelian Turkish	danu1248 gajo1239 gerl1239 kyzy1245 razg1238 sout2700 surg1247 tozl1239
5l nucl1301 Turkish	anat1259 cypr1251 dinl1238 edir1241 eski1263 gazi1244 kara1469 otto1234 syri1244 urfa1238 yuru1261
3l sala1264 Salar	chum1266 jiez1238 meng1262 qing1243 xinj1234
2l oldu1238 Old Turkic	oldu1239 orkh1234 qara1244 runi1234 tala1299 yeni1257
2f nort2688
3l dolg1241 Dolgan
3l yaku1245 Sakha
2f sout2693
3f nort3423
4l chul1246 Lower Chulym Turkic	chib1271 kets1234 kuar1234 yats1234 yezh1234
4l nort2686 Northern Altai	chel1242 kond1293 kuma1284 tuba1280
3f yeni1256
4f saya1244
5l kara1462 Taiga Sayan Turkic	dukh1234 soyo1234 todj1234 tofa1248 tuha1234
5l tuvi1240 Tuvinian	cent1993 nort2687 sout2695 west2401
4f yeni1251
5l khak1248 Khakas	belt1239 fuyu1243 kach1278 kach1287 kama1354 kyzy1244 kyzy1246 mele1253 oldi1247 saga1260 saga1267 saga1268 tash1234 xaka1234
5l shor1247 Mrassu Shor-Tutal	mras1239 tuta1234
2l west2402 West Yugur
0f katu1274 Katukinan
1l kata1270 Katawixi
1l kana1291 Katukína-Kanamarí	cuti1242 katu1276 tsho1239
0f aust1305 Austroasiatic
1f asli1243
2f cent1987
3l jahh1242 Jah Hut	kerd1240 keti1244 krau1243 kual1251 pula1260 uluc1240 ulut1240
3f nort2682
4l chew1245 Chewong
4f mani1290
5f mani1291
6l kens1248 Kensiu	ijoh1239 jaru1253 jehe1240 keda1249 kens1249 kens1250 kent1255 plus1242 ulus1242
6l kint1239 Kintaq
6l tong1308 Maniq	satu1239
5f menr1235
6f bate1268
7l bate1262 Batek	bate1263 bate1266
7l mint1239 Mintil
6l jede1239 Jedek
6l jeha1242 Jehai	bate1267 nucl1294
6l minr1238 Minriq
3f seno1278
4f lano1244
5f lano1246
6f lano1247
7l lano1248 Lanoh
7l sabu1253 Sabüm
6l semn1250 Semnam
5l temi1246 Temiar	grik1245 kend1251 kene1242 lano1245 pokl1241 saka1282 sung1266 tanj1246 temb1269 uluk1255
4l sema1266 Semai	beta1249 bido1238 bill1238 came1250 jela1244 lipi1238 oran1256 pera1254 pera1255 sung1267 telo1238 uluk1256
2f sout2686
3l besi1244 Besisi	beti1247 kual1250 mala1455 sela1257 sisi1247 ulul1240
3f seme1246
4l sema1265 Semaq Beri
4l seme1247 Semelai
4l temo1243 Temoq
1f bahn1264
2l cuaa1241 Cua	koll1253 traw1239
2f nort3150
3f hres1236
4f hres1237
5l hree1244 Hre	creq1239 nucl1300 raba1247
5l reng1252 Rengao	bahn1261 seda1260 west2400
5l seda1262 Sedang	cent1991 daks1239 grea1268 konh1238 kotu1238
4l mono1268 Monom
4l todr1244 Todrah
3l katu1273 Katua
3f jehh1244
4f jehh1246
5l hala1252 Halang
5l jehh1245 Jeh	jehb1240 jehm1239
4l kayo1245 Kayong
4f unun9941
5l hala1253 Halang Doan
3f lama1291
4l kaco1239 Kaco'
4l roma1331 Romam
3l taku1254 Takua
2f west2399
3l alak1253 Alak
3l lawi1235 Lawi
3f nucl1299
4l lave1249 Brao	hamo1235 jrii1235 kany1249 kave1238 krun1240 lunb1239 nort3342 nort3343 nort3344 omba1245 pala1337 sout3329
4f love1237
5l lave1248 Laven
5l souu1238 Sou
4l nyah1249 Nyaheun
4l oyyy1238 Oy	innt1238 jeng1241 kran1247 riya1238 sokk1239 tama1324
4l sapu1248 Sapuan
3f sout2690
4f koho1243
5l koho1244 Koho	chil1279 kalo1257 kodu1239 lacc1239 laya1252 nopp1240 pruu1239 rion1244 sopp1245 sree1244 tala1278 trin1270
5l maaa1253 Maa
4f mnon1258
5l chra1242 Chrau	chal1264 chal1265 dorr1248 jroo1240 mroo1239 pran1244 tamu1245 vaji1239 voqt1239
5f mnon1259
6l east2333 Eastern Mnong	chil1278 mnon1260 mnon1261 mnon1262
6f sout2691
7l cent1992 Central Mnong	biat1244 buda1251 buna1272 buru1295 dihb1240 preh1242
7l krao1238 Kraol
7l sout2692 Southern Mnong	buno1240 pran1245
5f stie1250
6l bude1236 Budeh Stieng
6l bulo1242 Bulo Stieng	budi1247 bulo1243
6l melk1242 Mel-Khaonh	khao1245 melc1234
3f tamp1256
4l bahn1262 Bahnar	alak1252 bahn1263 gola1254 jolo1240 kont1244 krem1240 tolo1253
4l tamp1251 Tampuan
3f trie1245
4l tali1257 Talieng
4l trie1243 Trieng
1f katu1271
2f katu1272
3f nucl1297
4l east1236 Eastern Katu
4l west2398 Western Katu
3l phuo1238 Phuong
2l paco1243 Pacoh	pahi1245
2f taoi1247
3l ngeq1245 Kriang-Khlor	chat1270 dakk1239 triw1234
3f ongt1234
4l lowe1395 Lower Ta'oih	hant1239 tong1309
4l ongg1239 Ong-Ir
4l uppe1406 Upper Ta'oih	haaa1250 kamu1257 leem1238 pale1251 paso1238
2f west1492
3f brou1236
4f east2783
5l east2332 Eastern Bru	brud1238 bruk1238 mang1379 trii1240
5f kata1264
6l nort3270 Northern Katang
6l sout3251 Southern Katang
4f west2870
5l sooo1254 Sô	soma1241 soph1238 sosl1238 sotr1238
5l west2397 Western Bru
3f kuys1235
4l kuyy1240 Kuy	chan1308 kuay1244 kuya1247 kuya1248 kuym1241 kuym1242 nheu1239
4l nyeu1238 Nyeu
1f khas1273
2f khas1268
3f khas1274
4f khas1275
5l khas1269 Khasi	bhoi1239 cher1270 khyn1238 nucl1293
5l pnar1238 Pnar	bara1355 bata1284 jain1238 jowa1238 laka1251 mart1253 myns1238 nong1245 nong1246 rali1240 rymb1238 shan1273 sume1240 sutn1238
4f lyng1240
5l mega1243 Bangladesh Lyngam
5l lyng1241 India Lyngam
3l warj1242 War-Jaintia	nucl1292 wark1246
2f pala1352
3l dana1252 Danau
3f east2331
4f angk1246
5l east2776 Eastern Angkuic
5f sout3232
6l huuu1240 Hu
6l manm1238 Man Met
6l mokk1243 Mok
6l tail1246 Muak	doii1241 nucl1289
5l uuuu1243 U
4f khao1243
5l bitt1240 Bit
5l khan1274 Kháng	khan1275 khan1276
4l lame1256 Lamet	lowe1393 uppe1404
4f waic1245
5f bula1260
6l blan1242 Blang	kemd1239 phan1252
6l samt1238 Samtao
5f wala1271
6f lawa1256
7l east2330 Eastern Lawa	phal1255
7l west2396 Western Lawa	laoo1243
6f waaa1245
7l awac1238 Lavia-Awalai-Damangnuo Awa	awal1239 dama1281 masa1328
7l para1301 South Wa
7l xiyu1235 Xiyun Va
7l nucl1290 Zhenkang Wa	ennn1242 kent1254 laaa1238 sonn1238 walo1238 wuuu1240
3f west2791
4f pala1336
5l ruch1235 Ruching Palaung	bule1241 raoj1238
5l shwe1236 Shwe Palaung
4f rian1260
5l rian1261 Riang (Myanmar)
5l yinc1238 Yinchia
4l ruma1248 Rumai Palaung
1f khme1253
2l cent1989 Central Khmer	midd1376 nucl1298 sout2688
2l nort2684 Northern Khmer	buri1257 sisa1246 suri1265
2l oldk1249 Old Khmer
1f khmu1236
2f khmu1255
3l khmu1256 Khmu	hatt1237 khro1239 luan1256 lyyy1238 rokk1238 saya1243 uuuu1242 yuan1241
3l khue1238 Khuen
2f phay1242
3l puoc1238 Ksingmul
3f pram1235
4l oduu1239 O'du
4l phon1246 Phong-Kniang
4l thee1239 Theen
3f tini1248
4l mlab1235 Mlabri
4f tinn1239
5l mall1246 Mal
5l phai1238 Prai
1f mang1377
2l mang1378 Mang
2f boly1240
3l boly1239 Bolyu
3l buga1247 Bugan
1f moni1258
2l monn1252 Mon	mata1282 pegu1239 yeee1239
2l nyah1250 Nyahkur
2l oldm1242 Old Mon
1f mund1335
2l gata1239 Gata'	hill1251 plai1256
2f guto1244
3l bodo1267 Bodo Gadaba	andh1247 kora1304
3l bond1245 Bondo	lowe1394 uppe1405
2l juan1238 Juang
2l khar1287 Kharia	dhel1238 dudh1239 mird1238
2f nort3151
3f kher1245
4f mund1336
5f asur1255
6l asur1254 Asuri	brij1240 manj1248
6l bijo1238 Bijori
5l birh1242 Birhor
5f homu1234
6l hooo1248 Ho	chai1235 loha1251
6l mund1320 Mundari	bhum1234 hasa1250 kera1257 nagu1245 tamu1248
5l koda1236 Koda
5f koda1256
6l koda1254 Kodaku
6l korw1242 Korwa	majh1254
5l majh1236 Majhwar
5l turi1246 Turi
4f sant1457
5l kolb1241 Kol (Bangladesh)
5l maha1291 Mahali
5l sant1410 Santali	kama1353 karm1240 loha1252 maha1292 manj1249 paha1253
3l kork1243 Korku	bond1244 bour1248 mawa1263 ruma1249
2f sora1255
3l pare1266 Gorum-Parenga
3f sora1256
4l jura1242 Juray
4l sora1254 Sora
1f nico1262
2l carn1240 Car Nicobarese
2f nucl1758
3f cent2305
4l cent1990 Central Nicobarese	camo1249 katc1248 nanc1247 trin1269
4l sout2689 Southern Nicobarese	cond1241 grea1267 litt1242 milo1241 samb1303 tafw1239
3f chow1240
4l chau1258 Chaura
4l tere1272 Teressa	bomp1241
1f pear1246
2l pear1247 Pear
2f west2394
3l cent2314 Central Chong
3l chon1284 Chong of Chanthaburi
3l somr1240 Somray of Battambang-Somre of Siem Reap
3f sout2684
4l saoc1239 Sa'och
4l suoy1242 Suoy
1f viet1250
2f chut1252
3f chut1246
4l arem1240 Arem
4l chut1247 Chut	mayy1239 rucc1239 sach1240 sala1283
4l male1282 Maleng	bola1249 khap1242 mali1278
3l aheu1239 Thavung
2f cuoi1242
3l hung1275 Hung	danl1238 lyha1238 phon1243 toum1239
3l thoo1240 Tho	cuoi1243 monn1251
2f viet1251
3f muon1245
4l muon1246 Muong	aota1239 boib1239 moii1253 moll1241 mual1240 than1254 wang1286
4l nguo1239 Nguôn
3l viet1252 Vietnamese	cent1988 nort2683 sout2687
0f kere1287 Keresan
1l east1472 Eastern Keres	coch1273 sanf1260 sant1425 sant1426 ziaa1251
1l west2632 Western Keres	acom1246 lagu1251
0f nucl1580 Eleman
1f east2494
2l tair1256 Tairuma
2l toar1246 Toaripi	kaip1241 nucl1581 sepo1239
1f west2573
2l keor1235 Keoru-Ahia	ahea1235
2l opao1240 Opao
2l orok1267 Orokolo
0f atha1245 Athabaskan-Eyak-Tlingit
1f atha1246
2f atha1247
3f apac1239
4l kiow1264 Kiowa Apache
4f sout3151
5f east2723
6l jica1244 Jicarilla Apache
6l lipa1241 Lipan Apache
5f west2810
6l mesc1238 Mescalero-Chiricahua Apache
6l nava1243 Navajo
6l west2615 Western Apache
3f cent2371
4f gwic1236
5l gwic1235 Gwich'in	alas1257 cana1271
5l hann1241 Han	daws1234 eagl1234
4f koyu1238
5l dege1248 Degexit'an	lowe1452 midd1368
5l holi1241 Holikachuk
5l koyu1237 Koyukon	cent2374 lowe1453 uppe1474
4f tana1299
5f tana1298
6l lowe1425 Lower Tanana	chen1270 mint1240 salc1239
6l uppe1438 Upper Kuskokwim
6f uppe1472
7l tana1290 Tanacross
7l uppe1437 Upper Tanana	nort3356 tetl1234
5f tutc1236
6l nort2941 Northern Tutchone
6l sout2957 Southern Tutchone
3f cent2370
4f carr1250
5f carr1248
6l carr1249 Central Carrier	naka1267 tlaz1236 yeko1241
6l sout2958 Southern Carrier	blac1272 ches1239 klus1234 lhei1234 nadl1234 nazk1234 nech1234 redb1234 stel1239 ston1243 ulga1234
5l babi1235 Witsuwit'en-Babine	babi1236 wits1234
4l chil1280 Chilcotin-Nicola	nico1265 tsil1234
3f nort3354
4l chip1261 Chipewyan	east2857 oldy1234 west2954
4f cord1235
5f beav1237
6l beav1236 Beaver
6l seka1250 Sekani
5f tahl1238
6l kask1239 Kaska
6l tagi1240 Tagish
6l tahl1239 Tahltan
4f hare1243
5l dogr1252 Dogrib
5f slav1253
6l nort2942 North Slavey	bear1241 hare1244 moun1257
6l sout2959 South Slavey
3f paci1277
4f cali1245
5l wail1244 Eel River Athabaskan	lass1240 nong1249 sink1245 wail1245
5l hupa1239 Hupa-Chilula	chil1285 hupa1240
5l kato1244 Kato
5l matt1238 Mattole-Bear River	bear1242 matt1239
4l kwal1258 Kwalhioqua-Clatskanie	clat1234 kwal1259 suwa1242 will1244
4f oreg1242
5f rogu1236
6l coqu1236 Coquille
6l gali1261 Galice
6l tutu1242 Tututni
5l tolo1259 Tolowa-Chetco
5l uppe1436 Upper Umpqua
3l sars1236 Sarsi
3f sout3337
4l ahte1237 Ahtena	cent2373 lowe1450 ment1252 nucl1792 west2953
4l tana1289 Dena'ina	lowe1451 uppe1473
3l tset1236 Tsetsaut
2l eyak1241 Eyak
1l tlin1245 Tlingit	cent2372 gulf1243 inla1272 nort3355 sout3338 tong1333 tran1298
0f kres1240 Kresh-Aja
1l ajas1235 Aja (South Sudan)
1f kres1241
2l dong1296 Dongo Kresh
2l gbay1288 Kresh-Woro	gbay1289 gbay1290 gbay1291 gbay1292 naka1261 orlo1238 woro1259
0f nucl1710 Nuclear-Macro-Je
1f jabu1249
2l arik1265 Arikapú
2l djeo1235 Djeoromitxí
1f jeee1236
2f cerr1237
3f jece1235
4l acro1239 Acroá
4l xakr1238 Xakriabá
4l xava1240 Xavánte
4l xere1240 Xerénte
3f jese1235
4f core1264
5l apin1244 Apinayé
5f timb1253
6l krey1238 Northeastern Timbira	cuko1234 krej1234 timb1265
6f sout3244
7l cane1242 Central-Southern Timbira	apan1243 cane1243 cent2420 krah1246 krik1239 krin1238 ramk1239
7l para1315 Pará Gavião	akra1234 kyik1234 timb1254
5l kaya1330 Mebengokre	kara1501 kaya1331 xikr1238
5l suya1243 Suyá	beic1238 kise1239
4l pana1307 Panará	moss1239 tria1234
2f jeme1246
3f inga1253
4l inga1254 Ingain
4l kimd1235 Kimda
3f kain1270
4f kain1271
5l kain1272 Kaingang	cent2143 para1314 sout2997 sout2998
5l saop1235 São Paulo Kaingáng
4l xokl1240 Xokleng
1l kara1500 Karajá	java1255 nort3408 sout3388 xamb1234
1f maxa1249
2l kren1239 Borum	aran1269 baku1266 guer1242 guti1236 krak1234 kren1240 nakn1234 nakn1235 nakr1234 pozh1234 ship1257
2f maxa1246
3l mala1432 Malali
3f nucl1842
4l maxa1247 Maxakalí
4l pata1261 Pataxó Hã-Ha-Hãe
4f unun9898
5l capo1236 Capoxo
5l coro1248 Koropó
5l macu1258 Macuni
1l ofay1240 Ofayé
1l rikb1245 Rikbaktsa
1f uncl1544
2l geic1236 Jeicó
0f wint1258 Wintuan
1l patw1250 Patwin	hill1259 nucl1784 rive1264 sout3315
1l wint1259 Wintu	noml1242 nucl1651
0f nucl1708 Nuclear Torricelli
1l beli1258 Beli (Papua New Guinea)
1f komb1276
2f arap1279
3l bumb1241 Bumbita Arapesh	bona1254 timi1241 urit1239 weri1251 weri1252
3f mufi1239
4f buki1250
5l abua1245 Abu' Arapesh
5l buki1249 Bukiyip	coas1296 nucl1592
4l mufi1238 Mufian	bali1283 fili1245 iwam1257 nagi1238 supa1247
2f komb1271
3f komb1275
4l torr1259 Aro-Mukweym-Orok	east2498 mukw1234 west2579
4l eiti1240 Eitiep
4l komb1272 Kombio	miri1272 mwii1234 nort2905 sopm1234 sout2931 tong1332 wamp1251 west2578 west2942 yaka1279 yaki1238 yaku1246 yasi1245 yass1241
3f unun9968
4l arue1240 Aruek
3l yamb1254 Yambes	east2497 west2577
2l urat1244 Urat	wase1250 wase1251 wusy1241 wusy1242 wusy1243 wusy1244
1l laek1243 Laeko-Libuat
1f mari1433
2l buna1277 Buna	kasm1239 masa1310
2l bung1270 Bungain
2f elep1241
3l elep1240 Elepi
3l kama1367 Kamasau	ghin1238 hagi1238 segi1238
3l urim1251 Urimo
2f mand1470
3l juwa1238 Juwal
3l wiar1238 Wiarumus
1f nucl1590
2f heyo1241
3l heyo1240 Heyo
3l yaha1247 Yahang
2l sili1247 Siliput
1f unun9969
2l gnau1240 Gnau
1l urim1252 Urim	kukw1246 yang1300
1f wape1249
2f cent2407
3f nucl1722
4f brag1241
5l brag1240 Bragat
5l amol1235 Mol
5l aruo1240 Srenge
4f yang1294
5l ambr1239 Ambrak
5f yang1303
6l yang1297 Yangum Dey
6l yang1295 Yangum Gel
6l yang1296 Yangum Mon
3f wape1250
4f auol1234
5l auuu1241 Au
5f oloe1234
6l elke1240 Elkei
6l oloo1241 Olo	payi1239 wapi1251
4f galu1240
5l diaa1238 Alu-Sinagen
5l sina1269 Galu
4l mini1253 Minidien
4l nabi1239 Nabi-Metan
4f ning1276
5l ning1273 Ningil
5l yill1241 Yil
4f yauy1236
5l yaus1235 Yau (Sandaun Province)
5l yiss1240 Yis
2l wana1268 Wanap
2f west2788
3f agiy1234
4l agii1245 Agi
4l yapu1240 Yeri
3l valm1241 Walman
1f west2580
2f onee1245
3f cent2238
4l ineb1235 Inebu One
4l kabo1248 Kabore One
4l molm1235 Molmo One	cent2109 nort2906 sout2933
4l nort2907 Northern One
3l kwam1254 Kwamtim One
3l sout2932 Southern One
2l seta1245 Seta
2l seti1248 Seti
1l womp1235 Wom (Papua New Guinea)
0f bayo1259 Bayono-Awbono
1l awbo1238 Awbono
1l bayo1260 Bayono
0p uncl1493 Unclassifiable
1l ambe1246 Ambermo
1l amot1239 Amotomanco
1l anci1248 Ancient Ligurian
1l arac1235 Aracaju
1l aran1265 Aranama
1l baen1237 Baenan
1l bagu1249 Bagua
1l bazi1237 Bazigar
1l bida1238 Bidai
1l cabi1242 Cabixi-Natterer
1l calc1235 Calchaqui
1l calu1239 Calusa
1l camu1235 Camunic
1l cara1245 Carabayo
1l catu1242 Catuquinaru-Bach
1l chac1253 Chacha
1l chho1235 Chholo
1l coli1235 Colima
1l conc1237 Concho
1l copa1238 Copallen
1l cuev1238 Cueva
1l cusa1237 Cusabo
1l tait1247 Cushitic Taita
1l dama1262 Dama (Sierra Leone)
1l dege1245 Degere
1l dima1246 Dima-Bottego
1l elym1237 Elymian
1l envu1234 Envuelto
1l erie1238 Erie
1l eteo1236 Eteocretan
1l eteo1240 Eteocypriot
1l fayj1234 Fayjatases
1l gail1235 Gail
1l game1240 Gamela of Viana
1l guac1240 Guachipas
1l guai1246 Guaicaro
1l guti1235 Gutian
1l hait1241 Haitian Vodoun Culture Language
1l hamb1239 Hamba NW of Nachingwea south of Mbemkuru River
1l hoxa1234 Hoxa
1l idab1234 Idabaez
1l illy1234 Illyrian
1l imba1237 Imbabura
1l jeni1237 Jenipapo-Kanindé
1l kaim1235 Kaimbé
1l kain1277 Kainuu Saami
1l kake1234 Kakesio Dorobo
1l kamb1239 Kambiwá
1l kant1247 Kantarure
1l kapi1248 Kapinawá
1l kara1506 Kara
1l kari1255 Karirí-Xocó
1l kass1244 Kassite
1l kata1268 Katabaga
1l kogu1234 Koguryo
1l komt1237 Komta
1l lemn1237 Lemnian
1l mali1242 Malibu
1l mang1364 Mangio
1l mang1422 Mangree
1l mara1417 Marau Wawa
1l mehe1242 Meherrin
1l mino1236 Minoan
1l monq1236 Monqui
1l muel1234 Muellamues
1l muzo1235 Muzo
1l naol1234 Naolan
1l natu1248 Natú
1l neut1237 Neutral-Atiouandaronk
1l nort1401 North Picene
1l numi1241 Numidian
1l okwa1236 Okwa
1l paca1243 Pacahuaras-Castillo
1l paek1234 Paekche
1l pamu1240 Pamunkey
1l panc1242 Panche
1l panz1235 Panzaleo
1l past1243 Pasto
1l pata1255 Patagon
1l paya1237 Payaya
1l peri1250 Pericú
1l pict1238 Pictish
1l pija1235 Pijao
1l pita1243 Pitaguary
1l pola1249 Polari
1l poya1239 Poya
1l puru1267 Puruguay
1l quep1238 Quepos
1l quer1237 Querandi
1l quig1235 Quignam
1l quil1251 Quillacinga
1l quin1252 Quinigua
1l quin1236 Quinqui
1l raet1238 Raetic
1l saca1239 Sacata
1l sanf1266 San Francisco Solano
1l sans1265 Sansimoniano
1l sere1258 Serengeti Dorobo
1l sica1234 Sicana
1l sicu1234 Sicula
1l sill1240 Silla
1l sout2466 South-Arabian-Unknown-k
1l taba1269 Tabancal
1l tanp1235 Tanpachoa
1l tapa1261 Tapajó
1l tara1303 Tarairiu
1l tart1237 Tartessian
1l temb1278 Tembey
1l trav1235 Traveller Scottish
1l uamu1236 Uamué
1l unai1234 Unainuman
1l urup1235 Uru-Pa-In
1l uruc1243 Urucucús
1l vazi1234 Vazimba
1l waka1282 Wakabunga
1l wavu1234 Wawu-II
1l wenr1236 Wenro
1l xion1234 Xiong-Nu
1l xoco1235 Xoco
1l yana1258 Yanacona
0f kaku1242 Kakua-Nukak
1l cacu1241 Kakua	macu1261 vaup1239
1l nuka1242 Nukak Makú
0f gunw1250 Gunwinyguan
1l gunw1252 Bininj Kun-Wok	guma1252 gund1246 gune1238 kund1258 kune1235 kune1236 mura1269 naia1238
1f east2701
2l ngan1295 Ngandi
2f wubu1239
3l anin1240 Anindilyakwa
3l nung1290 Wubuy
1f jala1236
2l ngal1293 Ngalakgan
2l remb1249 Rembarrnga
1l kunb1251 Kunbarlang
1l ngal1292 Ngalkbun
1f west2432
2l djau1244 Jawoyn
2f warr1259
3f unun9891
4l wulw1234 Wulwulam
3l uwin1234 Uwinymil
3l wara1290 Warray
0f char1238 Charruan
1l chan1296 Chaná
1l char1240 Charrúa
1l guen1235 Güenoa
0f misu1242 Misumalpan
1l misk1235 Mískito	baym1237 cabo1236 hond1244 tawi1239 wank1238
1f suma1272
2f mata1287
3l caca1247 Cacaopera
3l mata1288 Matagalpa
2f sumu1234
3l maya1285 Mayangna	nica1250 pana1304
3l ulwa1239 Ulwa	kukr1239 ulwa1238
0f tang1340 Tangkic
1l lard1243 Lardil
1f sout2758
2l gang1267 Ganggalida	kang1283 ngub1238
2f kaya1318
3l kaya1319 Kayardild
3l nyan1300 Yangkaal
0f musk1252 Muskogean
1f alab1247
2l alab1237 Alabama
2l apal1237 Apalachee
2l koas1236 Koasati
1l cree1270 Creek	nucl1645 semi1265
1l mika1239 Mikasuki	hitc1239 nucl1245
1f west2614
2l chic1270 Chickasaw
2l choc1276 Choctaw
0p book1242 Bookkeeping
1l oung1238 !O!ung
1l aari1240 Aariya
1l achi1258 Achi', Cubulco
1l adab1235 Adabe
1l adap1234 Adap
1l adug1238 Aduge
1l adze1241 Adzera (Retired)
1l aghu1256 Aghu Tharnggalu (Retired)
1l ahea1240 Ahe
1l ahir1243 Ahirani
1l aiku1240 Aiku
1l alag1249 Alaguilac
1l amap1241 Amapá Creole
1l amer1256 Amerax
1l amik1238 Amikoana
1l anas1239 Anasi
1l arak1256 Arakanese
1l arak1254 Arakwal
1l aram1252 Aramanik
1l assa1266 Assan
1l atue1238 Atuence
1l auve1240 Auvergnat
1l ayic1234 Ayi (China)
1l baba1273 Babalia Creole Arabic
1l baga1271 Baga Kaloum
1l baga1274 Baga Sobané
1l baha1262 Bahau River Kenyah
1l bain1260 Bainouk-Samik
1l baku1265 Bakung Kenyah
1l bala1306 Balau
1l bana1306 Banawá
1l band1337 Bandjigali
1l belg1241 Belgian Sign Language
1l bemb1258 Bemba (Democratic Republic of Congo)
1l beti1250 Beti (Cameroon)
1l bhal1245 Bhalay
1l bhat1237 Bhatola
1l bika1251 Bikaru-Bragge
1l bisu1247 Bisu (Retired)
1l born1252 Borna (Democratic Republic of Congo)
1l bubi1249 Bubia
1l buga1251 Bugan (Retired)
1l buma1247 Bumang
1l bura1269 Buraka
1l buso1242 Buso
1l buxi1237 Buxinhua
1l buya1245 Buya
1l cagu1236 Cagua
1l calo1235 Calo
1l caru1240 Carútana
1l cata1284 Cataelano Mandaya
1l cauc1241 Cauca
1l chak1275 Chakato
1l cham1329 Chamari
1l chau1262 Chaungtha
1l chet1237 Chetco
1l chil1283 Chilean Quechua
1l chip1236 Chipiajes
1l chit1285 Chittagonian (Retired)
1l chol1285 Chol, Tila
1l chor1275 Chorotega
1l chuj1251 Chuj, Ixtatán
1l chum1264 Chumash
1l cona1234 Con
1l coxi1236 Coxima
1l coya1241 Coyaima
1l cume1234 Cumeral
1l nisi1239 Dafla
1l dara1255 Darang Deng
1l daya1245 Dayao Yi
1l dega1238 Degaru
1l desi1235 Desiya
1l dhan1267 Dhanwar (India)
1l doro1267 Dororo
1l dume1236 Dume
1l elpa1240 Elpaputih
1l emok1238 Emok
1l euro1250 Europanto
1l fala1245 Falam Chin (Retired)
1l foia1236 Foia Foia
1l foma1238 Foma
1l fore1268 Forest Maninka
1l fumm1238 Fum
1l gabu1248 Gabutamon
1l gamo1244 Gamo-Gofa-Dawro
1l garr1261 Garreh-Ajuran
1l gasc1241 Gascon (Retired)
1l gbat1238 Gbati-ri
1l gela1261 Gelao
1l gema1236 Geman Deng
1l geng1243 Gengle
1l geya1234 Gey
1l gowl1242 Gowlan
1l gowl1241 Gowli
1l gugu1257 Gugu Mini
1l guli1244 Guliguli
1l hmon1338 Hmong Njua (Retired)
1l horu1241 Horuru
1l huas1255 Huastec, San Luís Potosí
1l huas1256 Huastec, Southeastern
1l iapa1241 Iapama
1l ibil1238 Ibilo
1l ides1238 Idesa
1l ihie1238 Ihievbe
1l ijaz1238 Ija-Zuba
1l imer1236 Imeraguen
1l ipek1240 Ipeka-Tapuia
1l irrr1240 Ir
1l itut1240 Itutang
1l izer1243 Izere (Retired)
1l jaka1246 Jakalteko, Western
1l jaru1257 Jaruára
1l jiar1242 Jiarong
1l jude1262 Judeo-Berber
1l kich1264 K'iche', Cunén
1l kich1265 K'iche', Eastern
1l kich1267 K'iche', Joyabaj
1l kich1263 K'iche', San Andrés
1l kich1266 K'iche', West Central
1l kabi1264 Kabixí
1l kaha1240 Kahayan
1l kahu1242 Kahumamahon Saluan
1l kaka1269 Kakauhua
1l kaki1247 Kakihum
1l kamb1287 Kamba (Brazil)
1l kang1282 Kang
1l kaqc1277 Kaqchikel, Akatenango Southwestern
1l kaqc1273 Kaqchikel, Eastern
1l kaqc1275 Kaqchikel, Northern
1l kaqc1276 Kaqchikel, Santa María de Jesús
1l kaqc1278 Kaqchikel, Santo Domingo Xenacoj
1l kaqc1272 Kaqchikel, South Central
1l kaqc1274 Kaqchikel, Southern
1l kaqc1279 Kaqchikel, Western
1l kaqc1271 Kaqchikel, Yepocapa Southwestern
1l kari1309 Karipuna do Amapa
1l kati1278 Katingan
1l nucl1668 Katukína
1l kaya1334 Kayan River Kenyah
1l kayo1247 Kayort
1l kayu1244 Kayu Agung
1l kemi1240 Kemiehua
1l khal1270 Khalaj
1l kham1280 Khamla
1l khao1244 Khao
1l khia1237 Khiamniungan Naga (Retired)
1l khlo1239 Khlor
1l khua1243 Khua
1l khua1244 Khuai
1l khum1250 Khumi Awa Chin
1l kior1239 Kiorr
1l kisa1264 Kisankasa
1l kofa1236 Kofa
1l koho1245 Kohoroxitari
1l koko1273 Koko Babangk
1l kolu1247 Kolum So Dogon
1l konk1268 Kon Keu
1l kose1239 Kosena
1l kpat1244 Kpatili
1l kuan1250 Kuanhua
1l kukn1238 Kukna
1l kuku1279 Kuku-Mangk
1l kuku1286 Kukura
1l kumb1267 Kumbaran
1l kunf1238 Kunfal
1l kung1262 Kunggara
1l kann1253 Kurumba, Kannada
1l kwak1264 Kwak
1l laba1241 Laba
1l lach1251 Lachirioag Zapotec
1l laht1236 Lahta Karen
1l lahu1255 Lahu Shi (Retired)
1l lama1289 Lama (Myanmar)
1l lama1290 Lamam
1l lamb1277 Lambichhong
1l land1262 Land Dayak (Retired)
1l lang1333 Lang'e
1l lang1334 Languedocien
1l laop1234 Laopang
1l laos1235 Laos Sign Language
1l lema1244 Lematang
1l limo1250 Limousin
1l ling1261 Lingaayat
1l loar1234 Loarki
1l lopi1243 Lopi
1l lowe1441 Lower Pokomo
1l luaa1235 Lua'
1l luia1234 Lui
1l lumb1250 Lumba-Yakkha
1l lyon1239 Lyons Sign Language
1l mada1299 Madang (Malaysia)
1l maha1308 Mahakam Kenyah
1l mahe1238 Mahei
1l mala1431 Malakhel
1l mala1546 Malay (individual language)
1l mali1287 Maligo
1l mali1288 Malinguat
1l mamc1234 Mam, Central
1l mams1234 Mam, Southern
1l mamt1234 Mam, Tajumulco
1l mamt1235 Mam, Todos Santos Cuchumatán
1l mara1407 Maramba
1l mask1241 Maskoy Pidgin
1l mawa1268 Mawakwa
1l mawa1271 Mawayana
1l maya1286 Maya, Chan Santa Cruz
1l medi1249 Mediak
1l mimi1246 Mimi
1l mina1267 Mina (India)
1l mirg1238 Mirgan
1l moin1242 Moinba
1l muji1236 Muji Yi
1l muna1238 Munaseli Pandai
1l mund1321 Munda
1l mund1339 Mundari (Retired)
1l nand1263 Nand
1l nara1265 Narau
1l nata1238 Natagaimas
1l natu1249 Natügu (Retired)
1l naxi1246 Naxi (Retired)
1l ndeg1238 Nde-Gbite
1l ndon1252 Ndonde Hamba
1l ngar1286 Ngarla on the Ashburton river south of the Hamersley range
1l ngom1265 Ngombe (Central African Republic)
1l ngon1275 Ngong
1l nija1242 Nijadali
1l noca1240 Nocamán
1l noot1239 Nootka
1l norr1243 Norra
1l nort3250 North Korowai
1l nort3251 Northern Nambikuára
1l nort3249 Northern Zhuang
1l nort2640 Northwestern Fars
1l nort3144 Northwestern Tamang
1l nupb1238 Nupbikha
1l nyad1241 Nyadu
1l nyen1255 Nyeng
1l occi1241 Occidental
1l odut1238 Odut
1l oldi1244 Old Indic
1l oldp1255 Old Persian
1l oldt1247 Old Turkish
1l olko1234 Olkol
1l omat1240 Omati
1l omej1234 Omejes
1l onte1239 Ontenu
1l orok1270 Orokaiva (Retired)
1l orop1234 Oropom
1l palp1242 Palpa
1l palu1254 Palu
1l pamo1255 Pamona (Retired)
1l pana1292 Panang
1l paoo1245 Pao
1l pars1251 Parsi
1l pars1252 Parsi-Dari
1l patl1234 Patla-Chicontla Totonac
1f pend1244
2l akya1234 Akyaung Ari Naga
2l burm1267 Burma Tangkhul Naga
2l dawi1234 Dawik Kui
2l ekai1234 Ekai Chin
2l jogi1234 Jogi in the Sindh area
2l koka1245 Kokak Naga
2l lait1239 Laitu Chin
2l rung1263 Rungtu Chin
2l song1313 Songlai Chin
2l thai1262 Thaipum Chin
1l phan1256 Phangduwali
1l piru1241 Piru
1l pona1251 Ponares
1l pong1252 Pongyong
1l poqo1257 Poqomam, Eastern
1l poqo1255 Poqomam, Southern
1l poqo1256 Poqomchi', Western
1l pray1239 Pray 3
1l prov1247 Provençal (Retired)
1l puko1234 Pu Ko
1l puim1234 Puimei Naga
1l pula1268 Pula Yi
1l puna1274 Punan Merap
1l puru1262 Purum (Retired)
1l puto1237 Putoh
1l puwa1234 Puwa Yi
1l quet1239 Quetzaltepec Mixe
1l rajb1244 Rajbanshi (Retired)
1l rana1249 Ranau (Retired)
1l rany1238 Ranya
1l rawa1268 Rawas (Retired)
1l rien1238 Rien
1l rufi1234 Rufiji
1l saka1300 Sakan
1l salc1238 Salchuq
1l salu1254 Salumá
1l samr1245 Samre of Siem Reap
1l sana1281 Sanapaná (Retired)
1l sang1338 Sangab Mandaya
1l sans1276 Sansu
1l sara1320 Sara Dunjo
1l sara1350 Sarawak Bisaya
1l sava1244 Savara
1l sela1262 Selako
1l seru1247 Seru
1l shak1238 Shakara
1l shua1252 Shuadit
1l sout3223 Sierra Negra Nahuatl-Southeastern Puebla Nahuatl
1l siki1239 Sikiana
1l silt1241 Silt'e (Retired)
1l sind1280 Sindang Kelingi
1l sing1237 Singapore Sign Language
1l song1304 Songa
1l soul1243 Souletin Basque
1l sout2892 South Wemale
1l sout3125 Southern Betsimisaraka Malagasy (Retired)
1l sout3225 Southern Marakwet
1l sout3224 Southern Pesisir
1l sout3221 Southern Zhuang
1l sout3222 Southwest Gbaya (Retired)
1l sout3128 Southwestern Nisu
1l sout2718 Southwestern Tamang
1l suba1254 Suba (Retired)
1l tarp1241 Sufrai
1l sung1271 Sungkai (Indonesia)
1l taca1258 Tacanec
1l taen1234 Taensa
1l taih1245 Tai Pao (Retired)
1l takp1246 Takpa (Retired)
1l tand1259 Tanda
1l tang1374 Tangshewi
1l tanj1248 Tanjong
1l tape1236 Tapeba
1l tare1239 Tareng
1l tasm1247 Tasmanian
1l tawa1289 Tawang Monpa
1l tete1252 Tetete
1l thee1240 The
1l thul1247 Thu Lao
1l thud1238 Thudam
1l tiju1234 Tijuana Sign Language
1l ting1253 Tingal
1l ting1238 Tingui-Boto
1l tlal1234 Tlalitzlipa Nahuatl
1l toal1234 Toala'
1l tome1239 Tomedes
1l tomy1239 Tomyang
1l tune1241 Tunen (Retired)
1l tush1243 Tushan Names
1l tuto1242 Tutong 1
1l tzut1249 Tz'utujil, Western
1l tzel1255 Tzeltal, Bachajón
1l tzot1262 Tzotzil, Chamula
1l tzot1263 Tzotzil, Chenalhó
1l tzot1261 Tzotzil, Huixtán
1l tzot1260 Tzotzil, San Andrés Larrainzar
1l tzot1264 Tzotzil, Zinacantán
1l uokh1238 Uokha
1l uppe1459 Upper Baram Kenyah
1l uppe1424 Upper Tanudan Kalinga
1l urad1239 Uradhi
1l vatr1237 Vatrata
1l waga1262 Wagawaga (Retired)
1l waha1239 Wahau Kayan
1l walo1239 Walo Kumbe Dogon
1l ward1243 Warduji
1l wasu1256 Wasulu (Retired)
1l wela1234 Welaung
1l west2863 Western Frisian (Retired)
1l wira1260 Wirangu-Nauo
1l wume1236 Wumeng Yi
1l yamo1246 Yamongeri
1l yamp1243 Yamphe
1l yang1301 Yangbye
1l yang1292 Yangho
1l yars1234 Yarsun
1l yari1235 Yarí
1l yaum1238 Yauma
1l yend1240 Yendang (Retired)
1l yidd1241 Yiddish Sign Language
1l ying1248 Yinglish
1l yosa1234 Yos
1l yuan1242 Yuanjiang-Mojiang Yi
1l yugh1240 Yugh (Retired)
1l zarp1238 Zarphatic
1l anca1236 Áncá
0f mata1289 Mataguayan
1f mata1290
2l maca1260 Maká
2l niva1238 Nivaclé	fore1271 rive1261
1f mata1291
2f chor1274
3l iyow1239 Forest Chorote	iyoa1234 manj1251
3l iyoj1235 Riverine Chorote
2f wich1261
3l wich1264 Güisnay
3l wich1263 Vejoz	berm1242
3l wich1262 Weenhayek
0f xinc1237 Xincan
1f xinc1244
2l xinc1242 Xinca-Chiquimulilla
2l xink1235 Xinka-Jumaytepeque
1l xinc1246 Xinca-Guazacapan
1f yupi1268
2l xinc1245 Xinca-Sinacantan
2l xinc1243 Xinca-Yupiltepeque
0f kore1284 Koreanic
1l jeju1234 Jejueo
1l kore1280 Korean	chol1278 chol1288 chun1247 chun1248 earl1249 hamg1238 hamg1239 hwan1238 kyon1247 late1258 midd1372 pyon1239 seou1239
0f ural1272 Uralic
1f finn1317
2f coas1319
3l livv1244 Liv	east2326 west1760
3f neva1234
4f cent2329
5l esto1258 Estonian	idae1234 kesk1234 laan1234 midd1322 nort2674 sart1250
5l voti1245 Votic	east2327 katt1234 krev1234 lowe1443 nort2406 west2391
4f nort3282
5f lado1234
6f east2796
7l livv1243 Livvi
7l ludi1246 Ludian	cent2364 nort3347 sout3332
7l veps1250 Veps	cent1812 prio1238 sout2680
6l ingr1248 Ingrian	khav1238 kukk1240 lowe1392 lowe1463 ored1238 sibe1253 soyk1238
6l kare1335 Karelian	nort2673 novg1240 sout2676 tver1240 vald1234
5f nucl1717
6l finn1318 Finnish	cent1985 hame1240 pera1253 savo1254 sout1743 sout2677 sout2678
6l kven1236 Kven Finnish
6l torn1244 Meänkieli	gall1277 torn1245 vitt1238
2l sout2679 South Estonian	east2808 kraa1234 leiv1235 luts1235 mulg1249 nort3285 seto1243 seto1244 sout3268 tart1244 ugan1245 voro1241 voro1243
1f hung1287
2l hung1274 Hungarian	alfo1240 csan1238 danu1247 king1257 nort2669 nort2670 ober1242 szek1241 west2388 west2389
2l oldh1242 Old Hungarian
1f khan1279
2f east2774
3l surg1248 Surgut Khanty	agan1234 east2325 juga1234 liki1242 pimm1234 saly1246
3l fare1244 Vach-Vasjugan	vach1239 vasj1234
2f nort3264
3l khan1273 Kazym-Berezover-Suryskarer Khanty	bere1252 midd1353 nort2672 sury1234
3l obdo1234 Obdorsk Khanty
2l sout3226 Southern Khanty	sout2675
1f mans1269
2f nort3271
3l cent2322 Central Mansi	east2879 juko1234 lowe1459 lowe1460 midd1373 midd1374 nort3394 pely1234 sout3366 uppe1481 west2976
3l mans1258 Northern Mansi	nort2677 obma1234 sygv1234 uppe1461
2l sout3253 Southern Mansi
1f mari1278
2l east2328 Eastern Mari	gras1239
2l west2392 Western Mari	kozy1238 yara1249
1f mord1256
2l erzy1239 Erzya
2l moks1248 Moksha
1f perm1256
2f komi1267
3l komi1269 Komi-Permyak	nort2244 sout2463 zyud1238
3l komi1277 Komi-Yazva
3l komi1268 Komi-Zyrian	cent2400 izhm1234 lowe1461 luza1234 midd1377 midd1378 nort3401 pech1243 sout3379 uppe1482 uppe1483 vymm1234 west2991
2l udmu1245 Udmurt	bese1243 cent2320 nort2676 peri1263 sout2681
1f saam1281
2f east2324
3f main1280
4l akka1237 Akkala Saami
4l inar1241 Inari Saami
4l kemi1239 Kemi Saami
4l skol1241 Skolt Saami	noto1238 yoka1242
3f peni1240
4l kild1236 Kildin Saami	arsj1234 kard1235 kiil1234 luja1234
4l ters1235 Ter Saami
2f west2390
3f cent2240
4f lule1256
5l lule1254 Lule Saami
5l pite1240 Pite Saami
4l nort2671 North Saami	cohk1234 east2866 finn1320 gara1271 seal1238 torn1243 west2962
3f sout3150
4l sout2674 South Saami
4l umes1235 Ume Saami
1f samo1298
2f enet1251
3f enet1250
4l fore1265 Forest Enets
4l tund1254 Tundra Enets
3f nene1251
4l fore1274 Forest Nenets	agan1235 fore1266 lyam1234 nady1234
4l nene1249 Tundra Nenets	cent2335 tund1255 west2884 yura1256
2f kama1376
3l kama1351 Kamas-Koibal	kama1378 samo1299
3l selk1253 Selkup	cent2328 kety1234 kety1235 nary1239 sout3262 sred1238 tazz1244 tymm1241 vasy1234
2l mato1250 Mator-Taigi-Karagas	kara1461 nucl1288 taig1245
2l ngan1291 Nganasan	avam1236 khat1249 pyas1236 taim1257
0f guah1252 Guahiboan
1l guay1257 Guayabero
1f nucl1828
2f guah1253
3l cuib1242 Cuiba	chir1287 chir1288 masi1272 moch1258 tamp1255 yara1251
3f guah1254
4l play1240 Playero	maya1284 pepo1234
4l guah1255 Sikuani	amar1275 amor1238 nucl1665 siku1244 tigr1254 xura1234
2l maca1259 Hitnu	maca1265 maca1266
0f tupi1275 Tupian
1f arik1267
2f arik1263
3l arik1264 Arikem
3l kari1311 Karitiâna
2f tupa1251
3l maku1278 Makuráp
3f nucl1716
4f akun1243
5l akun1241 Akuntsu
5l saki1248 Mekens	guar1295 saku1239 siok1234
4f wayo1240
5l tupa1250 Tuparí
5l wayo1238 Wayoró	kupn1234 ngwa1252
1f east2909
2f yuru1262
3f unun9935
4l mari1442 Manitsauá
3l xipa1240 Xipaya
3l juru1256 Yudja	arup1240 yudj1234 yudj1235
2f mawe1252
3f awet1245
4l awet1244 Awetí
4f tupi1276
5l kama1373 Kamayurá
5f sout3271
6f tupi1277
7l ache1246 Aché
7f tupi1282
8l mbya1239 Mbyá Guaraní	bati1254 tamb1258
8f para1319
9l chir1286 Chiripá	apap1240
9f kaio1234
10l kaiw1246 Kaiwá	kaiw1247 temb1275 teui1238
10l pait1247 Pai Tavytera
9l para1311 Paraguayan Guaraní	jopa1240 mode1267 oldp1258
7f tupi1283
8f chir1295
9l east2555 Eastern Bolivian Guaraní	avaa1240 izoc1240 simb1261
9l tapi1253 Tapieté
8l west2640 Western Bolivian Guaraní
7l xeta1241 Xetá
6f tupi1278
7l guar1292 Guarayu
7f wara1305
8f siri1279
9l jora1240 Jorá
9l siri1273 Sirionó
9l yuqu1240 Yuqui
8l paus1244 Warázu
6f tupi1287
7l nhen1239 Nhengatu
7f omag1247
8l coca1259 Cocama-Cocamilla	coca1260 coca1261
8l omag1248 Omagua	cura1243 curu1244
7l tupi1273 Tupinambá	amoi1234 kaet1234 poti1237 taba1271 temi1248 tupi1272 tupi1274 tupi1288 tupi1289 tupi1290 tupi1291 tupi1292
5f tupi1279
6l tapi1254 Tapirapé
6f tupi1284
7l para1312 Parakanã
7l suru1261 Suruí Do Pará
7l toca1235 Tocantins Asurini
6f tupi1285
7l temb1276 Tenetehara	guaj1255 mear1240 pind1244 temb1277 temb1279 temb1280 temb1281 zuti1239
7l turi1247 Turiwára
5f subg1264
6f araw1290
7l aman1266 Amanayé
7l anam1249 Anambé
7l araw1273 Araweté
6l xing1248 Xingú Asuriní
5f tupi1280
6f kawa1296
7l apia1248 Apiaká
7f nucl1845
8f cent2421
9f amon1240
10l amun1246 Amundava
10l urue1240 Uru-Eu-Wau-Wau
9l kari1317 Karipúna
9l tenh1241 Tenharim-Parintintin-Diahoi	diah1239 nucl1663 pari1258
8l juma1249 Júma
7f uncl1545
8l para1313 Paranawát
8l wira1264 Wiraféd
6l kaya1329 Kayabí
5f tupi1281
6f guaj1258
7l avac1239 Avá-Canoeiro
7f guaj1260
8l aura1243 Aurê y Aurá
8l guaj1256 Guajá	anam1251 awag1234
7f unun9936
8l tacu1234 Tacunyape
7l urub1250 Urubú-Kaapor
6f waya1271
7l waya1270 Wayampi	oiya1239 waja1261
7f zoee1241
8l emer1243 Teko
8l zoee1240 Zo'é
3l sate1243 Sateré-Mawé
2f mund1329
3l kuru1309 Kuruáya
3l mund1330 Mundurukú
1l kepk1241 Kepkiriwát
1f mond1266
2f gavi1250
3f gavi1248
4l arua1261 Aruá (Rondonia State)	arua1262
4l cint1239 Cinta Larga
4l gavi1246 Gavião Do Jiparaná	gavi1247 zoro1244
3l sala1273 Salamãi
2l suru1262 Suruí
1f puru1268
2l puru1264 Puruborá
2f rama1257
3l karo1305 Karo (Brazil)	karo1306 ntag1234 rama1273 uruk1241
3l urum1250 Urumi
0f pala1350 Palaihnihan
1l achu1247 Achumawi
1l atsu1245 Atsugewi
0f iroq1247 Iroquoian
1l cher1273 Cherokee	elat1241 kitu1247 otal1238 over1238
1f nort2947
2l cayu1261 Cayuga
2l wyan1247 Huron-Wyandot	cord1234 huro1249 nort3303 nucl1648 petu1234 petu1235 rock1235 sout3287 wend1234
2l laur1250 Laurentian
2f moha1257
3l moha1258 Mohawk
3l onei1249 Oneida
2l onon1246 Onondaga
2l sene1264 Seneca
2l susq1241 Susquehannock
2f tusc1256
3l nott1246 Nottoway
3l tusc1257 Tuscarora
0f nyul1248 Nyulnyulan
1f east2381
2f nyik1244
3l nyig1240 Nyigina	bign1237 smal1240
3l warr1258 Warrwa
2f unun9988
3l ngum1253 Ngumbarl
2f yawu1243
3l dyug1238 Dyugun
3l yawu1244 Yawuru	east2382 nort2762 sout2773
1f west2872
2f bard1254
3l bard1255 Bardi	jawi1238 nucl1338
3l djaw1238 Djawi
2l nima1245 Nimanbur
2f nyul1250
3l dyab1238 Dyaberdyaber
3l nyul1247 Nyulnyul
0f mail1249 Mailuan
1f bauw1241
2l bauw1240 Bauwaki
2l ooku1235 Ooku
1f bina1273
2l bina1274 Binahari-Ma
2l bina1275 Binahari-Neme
1l domu1245 Domu
1l laua1245 Laua
1l mail1248 Mailu	asia1264 baib1249 bore1246 dara1252 dere1243 doma1262 geag1239 ilai1239 isla1273
1l mora1273 Morawa
0f baib1250 Baibai-Fas
1l baib1251 Baibai
1l fass1245 Momu-Fas	east2524 west2605
0f bord1247 Border
1f bewa1242
2l ning1275 Ningera
2f pagi1245
3l ainb1238 Ainbai
3l kilm1241 Kilmeri	east2532 west2613
3l pagi1244 Pagi	east2531 west2612
1f taik1254
2l awyi1241 Awyi
2l taik1255 Taikat
1f wari1265
2l aman1265 Amanab
2f nucl1773
3l imon1245 Imonda
3l mane1266 Manem
3l seng1285 Senggi
3f simo1242
4l auwe1239 Auwe
4l daon1243 Daonda
3f wain1248
4l sowa1245 Sowanda
4l umed1238 Umeda-Punda	pund1238 umed1239
3l wari1266 Waris
0f toto1251 Totonacan
1f tepe1243
2l hueh1236 Huehuetla Tepehua
2l pisa1237 Pisaflores Tepehua
2l tlac1235 Tlachichilco Tepehua
1f toto1252
2f cent1397
3l filo1235 Filomeno Mata Totonac
3f lowl1271
4l papa1238 Papantla Totonac	cerr1236 eles1234 elta1234
4f lowl1244
5l coyu1235 Coyutla Totonac	cerr1235 lasl1234 meca1234 prog1234 saba1283
5l high1243 Highland Totonac	coat1246 hueh1237 olin1234 ozel1234 zapo1438 zong1243
3f nort3265
4l coah1253 Coahuitlán Totonac
4f neca1234
5l tecp1235 Tecpatlán Totonac
5l uppe1275 Upper Necaxa Totonac	cent2384 chic1276 patl1235 sanp1263
4l xico1235 Xicotepec De Juárez Totonac	apap1241 pant1257 xico1236 zihu1238
3l west1511 Ozumatlán Totonac
2l yecu1235 Yecuatla Totonac
0f siou1252 Siouan
1f cata1285
2l cata1286 Catawba
2l wocc1242 Woccon
1f core1249
2l mand1446 Mandan
2f miss1254
3f dako1257
4f nako1241
5l assi1247 Assiniboine
5l ston1242 Stoney	nort2970 sout2987
4f siou1253
5l dako1258 Dakota	dako1259 nako1239
5l lako1247 Lakota	brul1239
3f dheg1241
4l omah1247 Omaha-Ponca	omah1248 ponc1241
4f osag1244
5l kans1243 Kansa
5l osag1243 Osage
4l quap1242 Quapaw
3f winn1245
4l hoch1243 Ho-Chunk	nebr1238 wisc1238
4l iowa1245 Iowa-Oto	iowa1246 miss1249 otoo1241
2f miss1252
3l crow1244 Crow
3l hida1246 Hidatsa
2f ohio1234
3f sout2988
4l bilo1248 Biloxi
4l ofoo1242 Ofo
3l tute1247 Tutelo
0f otom1276 Otomaco-Taparita
1l otom1301 Otomaco
1l tapa1262 Taparita
0f waka1280 Wakashan
1f nort2964
2l hais1244 Haisla	hena1234 kiti1241
2f kwak1268
3l heil1246 Heiltsuk-Oowekyala	bell1263 heil1247 klem1234 oowe1239
3l kwak1269 Kwak'wala
1f sout2981
2f maka1326
3l diti1235 Ditidaht
3l maka1318 Makah
2l nuuc1236 Nuu-chah-nulth
0f pano1259 Pano-Tacanan
1f pano1256
2f main1279
3l cash1251 Cashibo-Cacataibo	caca1248 caca1249 cash1252
3l kaxa1239 Kaxararí
3f pano1257
4f boli1261
5l chac1251 Chácobo
5l kari1312 Karipuna
5l paca1246 Pacahuara
5f unun9985
6l chir1294 Chiriva
4l cash1253 Cashinawa of the Tarauacá river
4f cham1314
5l pano1255 Panobo
5l sens1242 Sensi
5f ship1253
6l capa1241 Capanahua	pahe1238
6l ship1254 Shipibo-Conibo	coni1241 pisq1240 shet1240 ship1255 ship1256
4f head1239
5l amah1246 Amahuaca	inuv1238 viwi1238
5l cash1254 Cashinahua	braz1248 kapa1256 para1325 peru1238
5l remo1248 Remo of the Moa river
5f yami1255
6l shan1283 Shanenawa
6l shar1245 Sharanahua	chan1321 mari1443 mast1238 shaw1250
6l yami1256 Yaminahua	chit1284 nucl1666 sayn1234 xina1240
6l yawa1260 Yawanawa
6l yora1241 Yora
4f madr1238
5l araz1236 Arazaire
5l atsa1242 Atsahuaca
4f maru1251
5l maru1252 Marúbo
5l pano1254 Panoan Katukína	arar1263 arar1264 arar1265 sana1283
4f poya1240
5l isco1239 Isconahua
5l nawa1239 Nawa
5l nuku1263 Nukuini	cuya1239
5l poya1241 Poyanáwa
5l remo1249 Remo of the Jaquirana river
4l remo1250 Remo of the Blanco river
4l tuxi1238 Tuxináwa
2f mayo1277
3f mayo1269
4f mati1254
5l mati1255 Matís
5l mayo1271 Mayoruna-Amazon
5l mayo1270 Mayoruna-Jandiatuba
4f mats1243
5l demu1235 Demushbo
5l koru1247 Korubo
5l kuli1255 Kulina Pano
5l mats1244 Matsés
3l mayo1272 Mayoruna-Tabatinga
1f taca1255
2l cavi1250 Cavineña
2f taka1267
3l esee1248 Ese Ejja	baaw1234 sone1234
3f taka1268
4f arao1247
5l arao1248 Araona
5l toro1255 Toromono
4l reye1240 Reyesano
4l taca1256 Tacana	ixia1234 tump1234
2f unun9984
3l mabe1235 Mabenaro
0f buna1274 Bunaban
1l buna1275 Bunaba
1l goon1238 Gooniyandi
0f west2604 West Bomberai
1l kara1499 Kalamang
1f nucl1641
2l baha1258 Baham
2l ihaa1241 Iha
0f nort2933 North Bougainville
1l ramo1245 Ramopa
1l rapo1238 Rapoisi
1f roto1248
2l asko1238 Askopan
2l roto1249 Rotokas	aita1238 atsi1239 pipi1249
0f mayb1237 Maybratic
1l karo1303 Karon Dori	irir1234 maiy1240
1l maib1239 Maybrat	maim1251 mais1252 mait1252 mayh1234 maym1234 maym1235
0f mair1253 Mairasic
1l nucl1594 Mairasi	nort2908
1l merr1239 Mer
1l semi1264 Semimi
0f boro1281 Bororoan
1f boro1285
2l boro1282 Bororo
2l otuk1240 Otuke
1l umot1240 Umotína
0f kwer1242 Greater Kwerba
1l isir1237 Isirawa	east1857 west1399
1f kwer1240
2f kwer1262
3l bagu1251 Bagusa
3l kauw1242 Kauwera
3l nucl1595 Kwerba	nogu1238 sasa1251 seri1256
3l kwer1263 Kwerba Mamberamo
3l trim1239 Trimuris
2f west1486
3l airo1242 Airoran
3l sama1240 Samarokena
0f lake1255 Lakes Plain
1f east2500
2l foau1240 Abawiri
2l tawo1244 Taworta
1f farw1236
2l awer1241 Awera
2f rasa1242
3l rasa1243 Rasawa
3l sapo1254 Saponi
1f tari1255
2f cent2110
3l edop1238 Edopi
3l iauu1242 Iau	foii1242 nucl1600 turu1251
2l duvl1242 Duvle	east2501 west2583
2f east2502
3f dout1239
4l dout1240 Doutai
4l kaiy1239 Kaiy
4l kwer1264 Kwerisa
4l papa1269 Papasena
4l wari1264 Waritai
3f erit1238
4l biri1259 Biritai
4l erit1239 Eritai
4l obok1239 Obokuitai
3l sika1263 Sikaritai
2f west2582
3f fayu1239
4l fayu1238 Fayu
4l kiri1256 Kirikiri	faia1238 nucl1599
3l taus1252 Tause	deir1239 nucl1598 weir1238
0f momb1255 Mombum-Koneraw
1l kone1241 Koneraw
1l nucl1452 Mombum
0f yang1287 Yangmanic
1l dago1245 Dagoman
1l ward1246 Wardaman
1l yang1288 Yangman
0f bora1262 Boran
1l bora1263 Bora	mira1254 nucl1660
1l muin1242 Muinane
0f heib1242 Heibanic
1f east2429
2l kooo1244 Ko	kauu1239 nyar1248
2l warn1244 Warnang
1f west2502
2f cent2049
3f eban1241
4f eban1242
5l heib1243 Ebang
5l laro1243 Laru (North Sudan)	nucl1448 tund1257
4l logo1262 Logol
4l otor1240 Otoro	dogo1297 doro1263 dugu1250 dukw1238
3l koal1240 Koalib-Rere	ngem1256 ngin1245 ngir1247 ngun1273 nguq1238
2l shwa1239 Shwai	ceru1238 ndan1242 shab1253
2f west2503
3l moro1285 Moro	laiy1245 nder1246 nubw1238 ulba1238 ummd1238 ummg1238 werr1238
3l tira1254 Tira	kind1236 tira1255 tira1256 tira1257
0f grea1241 Great Andamanese
1f midd1323
2l okoj1239 Okojuwoi
2f okol1242
3l akak1253 Akakol
3l apuc1241 Apucikwar
1f nort3276
2l akak1252 Akakede
2f nort2678
3f boca1235
4l akab1248 Akabo
4l akac1240 Akacari
3f jeru1239
4l akaj1239 Akajeru	mixe1288
4l akak1251 Akakora
1f sout2683
2l akab1249 Akabea
2l akar1243 Akarbale
0f sent1261 Sentanic
1l demt1241 Demta
1f nucl1631
2f sent1262
3l nafr1241 Nafri
3l nucl1632 Sentani	cent2123 east2518 west2602
2l tabl1243 Tabla	tepe1277 yewe1238 yoka1243
0f daga1274 Dagan
1f cent2401
2l dima1252 Dima
2l maiw1251 Maiwa (Papua New Guinea)	gair1238 gwar1241 maiw1252 mani1298 oren1238
2f sout3381
3l daga1275 Daga
3l mape1250 Mapena
1l onjo1240 Onjob
1f sout3380
2l ginu1240 Ginuman
2l kana1288 Kanasi
1l tura1265 Turaka
1l uman1240 Umanakaina	east2523 uppe1435
0f east2503 Eastern Trans-Fly
1l bine1240 Bine	boze1239 irup1239 kuni1264 masi1270 sebe1243 soga1243 tate1244
1l gizr1240 Gizrra	waid1239 west2584
1l meri1244 Meriam	boig1238 bugl1238 bulg1264 tago1247
1l wipi1242 Wipi	abam1239 doro1265 gama1253 guia1241 iame1239 kapa1255 kuru1307 peaw1239 poda1239 rual1239 umee1243 wipi1243 woig1238 woni1239 yuta1239
0f maid1262 Maiduan
1l nise1244 Nisenan
1l nort2952 Northeast Maidu
1l nort2951 Northwest Maidu
1l vall1252 Valley Maidu
0f sena1264 Senagi
1l ango1254 Angor	naii1242 sama1304
1l dera1245 Dera (Indonesia)	duka1248 lihe1238 meng1271 nort2927 sout2947
0f puri1261 Puri-Coroado
1l coro1249 Coroado-Puri
1l puri1262 Puri
0f gumu1250 Gumuz
1l daat1234 Daats'iin
1f nucl1843
2l gumu1244 Northern Gumuz	agal1241 daku1239 deko1238 dewi1238 diba1240 diso1238 gomb1250 guba1245 jemh1238 kukw1235 mand1426 mand1427 mete1238 mode1250 saii1240 sese1245 sirb1238 wenb1238 yaso1238
2l sout3236 Southern Gumuz
0f nucl1709 Nuclear Trans New Guinea
1f cent2116
2f asma1256
3f asma1257
4l casu1237 Casuarina Coast Asmat	mati1252 sapa1253
4f cent2247
5l cent2117 Central Asmat	ajam1240 mism1239 sima1261
5l yaos1235 Yaosakor Asmat
4f cita1246
5l cita1245 Citak	bubi1251 esau1238 koma1270 pira1252 seng1282 tiau1238 vaka1238
5l diuw1238 Diuwe
5l tamn1235 Tamnim Citak
4l nort2917 Momogo-Pupis-Irogo
3l kamo1255 Kamoro	nane1239 tary1239 yamu1239
3f saba1280
4l buru1308 Buruwai
4l kamb1302 Kamberau
3l semp1241 Sempan
2f awyu1265
3f grea1275
4f awyu1263
5f awyu1264
6l asue1235 Asue Awyu
6l eder1237 Edera Awyu
6l jair1235 Kia River Awyu
6f mapp1234
7l aghu1255 Aghu
7l cent2118 Central Awyu
6l nort2918 North Awyu
6l sout2941 South Awyu
5f dumu1247
6f ketu1239
7l ketu1238 Ketum	arin1246 ater1235 baya1266 kuke1244
7l wamb1259 Wambon	kawa1295 keno1235 keny1284 keny1285 lowe1455 uppe1476
6f mand1473
7l koke1241 Kokenop Mandobo	agay1235 buki1254 kogo1235
7l mand1444 Mandobo Atas	lang1342 maju1236 wari1272 wini1246
7l mand1445 Mandobo Bawah	cent2381 kais1244 kouh1235 mari1449 mari1450 osso1235 seli1235 ting1255
5f ndei1235
6l komb1274 Kombai	cent2119 taya1254
6l wang1299 Wanggom
5f unun9981
6l sawi1257 Sawi
4f beck1235
5l koro1312 Korowai
5f tsak1251
6l komy1238 Komyandaret
6l tsak1250 Tsaukambo
3f okok1235
4f okkk1242
5f kwer1266
6l kopk1238 Kopkaka	maru1250 toku1244
6f kwer1267
7l buru1307 Burumakok
7l kwer1265 Kwer
5f lowl1259
6f divi1234
7l nort2916 North Muyu	kang1290 toem1238
7l sout2940 South Muyu	meto1239
7l yong1280 Yonggom
6l ning1274 Ninggerum	daup1249 kasu1252
5l iwur1240 Morop-Dintere
5f moun1253
6f divi1235
7l bimi1240 Bimin	bimm1238 nimt1238
7f tifa1246
8l tele1256 Telefol	fera1239 nucl1611
8f tifa1247
9f faiw1245
10l faiw1243 Faiwol	angk1247 faiw1244 wopk1238
10l seta1246 Setaman
9l tifa1245 Tifal	asba1238 nucl1612
9l urap1239 Urapmin
6f mian1255
7l mian1256 Mian	mian1257 uppe1429 usag1245
7l suga1249 Suganga
5l ngal1298 Ngalum	apmi1239 nucl1613 sibi1239
5f tang1376
6l naka1265 Nakai
6l tang1353 Tangko
4l oksa1245 Oksapmin
1f cent2120
2f hage1248
3f auag1234
4l imbo1238 Imbongu	awaa1246
4l umbu1258 Umbu-Ungu	ande1248 kala1398 nope1238
3f melp1239
4l boun1245 Bo-Ung	mara1405 miye1238
4l melp1238 Melpa	temb1274
2f jimi1245
3f kand1306
4l kand1303 Kandawo
4l nara1264 Narak
3l mari1435 Maring	cent2121 east2513 kamb1304 kara1496 timb1252 tsuw1238
2f simb1258
3f chua1249
4l chua1250 Chuave	elim1239 gomi1239 keba1252 nucl1615 suaa1241
4l noma1262 Nomane	kiar1239 megn1236 nucl1616
3f nucl1617
4f goli1246
5l goli1247 Golin	kiaa1241 mari1436 nucl1619 yuri1250
5l salt1242 Salt-Yui	keri1251 salt1245
5l sina1271 Sinasina	ding1240 guna1242 keba1253 kere1300 kond1304 nima1246 taba1262
4f kuma1279
5l domm1246 Dom	eraa1239 nucl1817
5l kuma1280 Kuman	naga1404 nucl1618 yong1281
2f wahg1249
3l niii1240 Nii
3l nort2921 North Wahgi	banz1242
3l nucl1620 Wahgi	kamb1305 kunj1247 kupm1238 midw1243 puka1243
1f dani1287
2f cent2233
3f gran1246
4l midg1235 Mid Grand Valley Dani
4f sout3374
5l hupl1238 Hupla
5l lowe1415 Lower Grand Valley Dani	lowe1416 lowe1417 lowe1418 uppe1431 uppe1432
4f wala1275
5l uppe1430 Upper Grand Valley Dani
5l wala1269 Walak
3l west2594 Western Dani	ilag1236 muli1236 nort3397 swar1236 tina1259 west2595 west2596 west2990
2f ngal1299
3l ndug1245 Nduga	hita1243 sina1270
3l sili1249 Silimo	lowe1419
3f yali1257
4l angg1239 Angguruk Yali
4l nini1235 Ninia Yali
4l pass1247 Pass Valley Yali	apah1238 land1260 pass1248
2l ngge1241 Nggem	east2888 west2989
2l wano1243 Wano	acod1234 dumo1239 east2809 kiag1234 mbow1247 pudu1234 west2885
1f enga1254
2f enga1251
3l enga1252 Enga	kain1269 kand1304 kapo1249 laia1242 lapa1247 lapa1248 laya1255 maee1242 mara1406 sari1248 sauu1244 taya1255 yand1259
3l ipil1240 Ipili	paie1238 porg1242 tipi1239
3l kyak1244 Kyaka
3l lemb1266 Lembena
3f oute1259
4l biso1243 Bisorio	pika1238
4l nete1240 Nete
2f kewa1249
3l huli1244 Huli
3f anga1291
4f anga1313
5f anga1314
6l anga1293 Angal
6l anga1294 Angal Enen	megi1246
6l anga1292 Angal Heneng	augu1243 nipa1239 waol1238
5f kewa1250
6f sout3252
7l east2516 East Kewa
7l erav1244 Erave
6l west2599 West Kewa
4l samb1321 Samberigi
1f fini1244
2f fini1245
3f erap1240
4f boan1245
5l mung1272 Mungkip
5l naka1264 Nakama	nort2912 sout2936
5f nekn1234
6l nekk1240 Nek	east2506 west2587
6l nukk1240 Nuk	nort2911 sout2935
5l numa1254 Numanggang	east2507 west2588
4f finu1234
5l fino1238 Finongan
5l gusa1246 Gusan
5l mama1277 Mamaa
4f sauk1253
5l sauk1252 Ma Manda
5l nimi1240 Nimi
4l urii1240 Uri	east2505 west2586
3f gusa1245
4f gira1248
5l madi1261 Madi (Papua New Guinea)
5l nekg1240 Nekgini
5l neko1240 Neko
4f ufim1241
5l iyoo1238 Iyo
5l rawa1267 Rawa	karo1302 nucl1609
5l ufim1240 Ufim
4f unun9980
5l ngai1241 Ngaing
3f uruw1240
4l nukn1238 Nukna
4f saka1297
5l saka1292 Sakam
5l somm1240 Som
4f unun9979
5l weli1239 Weliki
4l yaum1237 Yau-Nungon	head1238 nort2910
3f want1251
4l tuma1250 Tuma-Irumu
4f want1253
5l awar1248 Awara
5l want1252 Wantoat	bamm1240 cent2111 wapu1240 yaga1259
3f waru1269
4l gwah1244 Gwahatike	gohi1234 gora1264 gwah1245 gwap1238 nucl1608
4f nucl1777
5f dege1250
6l dege1247 Degenan	dege1252 sidb1235
6l yago1240 Tanda-Yagomi
5l fora1245 Forak
5f mole1240
6l asar1240 Asaro'o
6l mole1239 Molet
5l mura1271 Muratayak	asat1235 aset1237 mira1256
5f uncl1512
6l bulg1265 Bulgebi
6l guya1251 Guya
3f yupn1242
4f bwan1242
5l domu1246 Domung
5l mapa1244 Ma (Papua New Guinea)	mina1273
4f kewi1241
5l bonk1244 Bonkiman
5l yopn1238 Yopno	isan1244 kewi1240 noko1240 wand1268
4l nank1250 Nankina
4f unun9978
5l yout1234 Yout Wam
2f huon1246
3f east2705
4f kala1410
5l onoo1246 Ono	amug1239 ziwe1239
5l sial1240 Sialum
4f tran1296
5f huon1247
6f kate1254
7l kate1253 Kâte	mago1249 pare1270 wamo1241 wana1271 wemo1239
7l mape1249 Mape	fuka1239 niga1243 nucl1610
6l sene1263 Sene
6f moma1244
7l miga1241 Migabac	cent2114 nort2915 sout2939
7l moma1243 Momare
5l kova1243 Kovai
3f west2795
4f crom1234
5f dall1240
6f kina1253
7l kina1251 Kinalakna
7l kumu1247 Kumukio
6l nomu1240 Nomu
5f timb1264
6f sele1251
7l komb1273 Komba	bord1246 cent2112 east2508 west2590 west2591
7l sele1250 Selepet	nort2913 sout2937
6l timb1251 Timbe	cent2113 nort2914 sout2938
4f rawl1234
5f pind1245
6l dedu1240 Dedua	dzei1238 fani1246
6f koso1246
7l boro1279 Borong	koso1245 yang1299
7l buru1306 Burum-Mindik	siaw1242 somb1238
6l kube1244 Kulungtfu-Yuanggeng-Tobo	kuru1308 tobo1251 yoan1239
5f naba1257
6l mese1244 Mese	east2509 west2592 zeza1238
6l naba1256 Nabak
1f bina1276
2f bina1279
3f nort2909
4l suen1241 Suena
4l ziaa1250 Zia	mawa1265 nucl1602
3f nucl1603
4l bina1277 Binandere	amba1268 bina1278
4f sout2934
5f coas1297
6f baru1268
7l baru1269 Baruga	bare1274 mado1239 nucl1604 tafo1238
7l dogh1241 Doghoro
6l ewag1241 Ewage-Notu	nucl1606 yega1243
6f gaen1235
7l gain1243 Gaina	bare1275 nucl1605
7l kora1294 Korafe-Yegha	kora1295
5f orok1268
6l aeka1244 Aeka
6l hunj1241 Hunjara-Kaina Ke
6l orok1269 Orokaiva
3l yeko1240 Yekora
2l guhu1244 Guhu-Samane	seka1249
1f kain1273
2f goro1272
3l gend1249 Gende
3f nucl1760
4f fore1273
5l fore1270 Fore	nort2922 pamu1239
5l gimi1243 Gimi (Eastern Highlands)	east2515 west2597
4f gahu1246
5l alek1238 Alekano
5l dano1240 Dano	amai1247 bohe1240 kong1293 lunu1238 uppe1433
5l toka1244 Tokano	lowe1420 zuhu1238
4f nucl1756
5l bena1264 Benabena
5f kama1374
6l inok1238 Inoke-Yate
6l kama1370 Kamano
6l kani1286 Kanite
6l keya1238 Keyagana
6f unun9976
7l abag1245 Abaga
6l yaga1260 Yagaria	dage1244 hira1246 huaa1250 kama1369 kami1259 koto1252 move1241 olog1243
5l sian1257 Siane	alan1250 fowe1238 kema1244 keto1238 kole1238 komo1263 komo1264 laiy1247 lamb1275 olum1238 onaa1244 wand1269 yamo1248 yand1258
5l yawe1241 Yaweyuha
3f unun9977
4l isab1240 Isabi
2f kain1274
3f gauw1235
4f auya1234
5l awiy1238 Awiyaana
5l usar1243 Usarufa
4f awao1234
5l awap1236 Awa (Papua New Guinea)	ilak1239 nort2919 sout2942 taun1251
5l owen1244 Oweina
4f gads1260
5l agar1252 Agarabi
5l gads1258 Gadsup	nucl1614 oyan1240
3f tair1260
4l binu1245 Binumarien
4l nort2920 North Tairora	aant1238 arau1254 arok1238 saiq1238
4l sout2943 South Tairora	aata1238 haav1238 omwu1238 vair1238 veqa1238 vina1238
4l waff1241 Waffa
3f unun9975
4l kamb1303 Kambaira
2f unun9974
3l kena1250 Kenati
1f mada1298
2f croi1234
3l amai1246 Amaimon
3l barg1252 Bargam
3f grea1298
4f kowa1247
5l kora1296 Korak
5l wask1241 Waskia
4f nort3379
5l dimi1244 Gavak
5f kauk1240
6l maia1254 Maia	pila1246 saki1249
6l maia1253 Maiani
6l mala1494 Mala (Papua New Guinea)
6l mian1254 Miani
5f kumi1250
6f kumi1249
7l bepo1240 Bepour
7l mauw1238 Mauwake
7l moer1240 Moere
6f tibo1244
7l wana1269 Mokati
7f tibo1243
8l musa1265 Hember Avu
8l kowa1245 Kowaki
8l mawa1266 Mawak
8l pamo1253 Pamosu	hina1234 hini1234 mese1245 pere1235 yaur1241
5f mane1269
6l brem1238 Barem
6l mala1495 Manep
5f numu1240
6f kari1319
7l bila1257 Karen
7l usan1239 Usan
7l yabe1255 Yaben
6f yara1256
7l para1307 Parawen
7l ukur1240 Ukuriguma
7l yara1250 Yarawata
3f mabu1247
4f gumm1240
5l amel1241 Amele	haij1242 huar1254 jaga1247
5l guma1255 Gumalu
5f pani1263
6l bauu1244 Bau
6l iseb1246 Isebe	mirk1238 nucl1607 uruk1240
6l pani1258 Panim
5l siha1245 Sihan (Gum)
4f hans1243
5f garu1247
6l baim1245 Baimak
6l gall1278 Gal
6l nobo1238 Nobonob	arii1244
6l wagi1249 Wagi (Papua New Guinea)
5f remp1242
6l garu1246 Garus
6l remp1241 Rempi
6l yoid1240 Yoidik
5f silo1242
6l bagu1252 Bagupi
6l mawa1267 Mawan
6l saru1243 Saruga
6f silo1241
7l silo1240 Silopi
7l utuu1240 Utu
5f uncl1506
6l mate1260 Matepi
6l nake1240 Nake
6l rapt1240 Rapting
5f wama1249
6l mosi1248 Mosimo
6l muru1273 Murupi
6l samo1306 Samosa
6l wama1247 Wamas
4l kare1341 Kare (Papua New Guinea)
4f koko1271
5l gira1247 Girawa
5l kein1239 Kein
5l muni1257 Munit
3f omos1240
4l kobo1248 Kobol
4l pall1244 Pal
3l yamb1257 Yamben
2f kala1403
3f kala1404
4f etpt1234
5l kala1397 Kalam
5l taii1241 Tai
4l kobo1249 Kobon
3f sout3148
4f osum1243
5f pomo1272
6l anam1247 Anam
6f anam1250
7l anam1248 Anamuxra
7l more1258 Moresada
5l utar1238 Utarmbung
5l wada1263 Wadaginam
4f soge1235
5f apal1258
6l apal1256 Apali	acii1238 akii1238
6f grea1297
7l payn1244 Manat
7f atan1241
8l atem1241 Mand
8l nend1239 Nend
5f east2767
6f aisi1234
7l musa1266 Aisi
7l magi1243 Magi
6l gant1244 Gants
6l fait1240 Kulsab
5f sika1264
6l mumm1238 Mum
6l sile1255 Sirva
5f uncl1525
6l magi1244 Magiyi
2f raic1241
3f evap1240
4l dump1243 Dumpu
4f nucl1841
5f kesa1245
6l kesa1244 Kesawai
6l saus1246 Sausi
5l sins1241 Kou	asas1240 saip1238
3f grea1304
4l baim1246 Bai-Maclay
4l wase1252 Wasembo
4f yaga1258
5l dumu1246 Dumun
5f gang1273
6l gang1270 Ganglau
6l saep1240 Saep
5l yabo1240 Yabong
3f kabe1245
4l araw1272 Arawum
4l kolo1267 Kolom
4l lemi1243 Lemio
4l pula1267 Pulabu
4l siro1249 Siroi
3f mind1258
4f lowe1462
5f coas1332
6l anja1238 Anjam
6l bong1291 Bongu
5f inla1274
6l male1291 Male (Papua New Guinea)
6l samm1244 Sam
4f uppe1484
5l rera1240 Rerau
5l jili1241 Sgi Bara
3f nuru1240
4l dudu1240 Duduela
4f erim1234
5l ogea1238 Ogea
5l uyaa1238 Uya
4l kwat1244 Kwato
4l yang1298 Yangulam
3f peka1243
4l sopp1247 Sop
4l suma1270 Sumau
4f urig1241
5l dana1254 Danaru
5l urig1240 Urigina
3f unun9972
4l biyo1244 Biyom
4l tauy1241 Tauya
1f mekk1240
2f east2504
3l eipo1242 Eipomek
3l kete1254 Ketengban	bime1239 okba1239 omba1242 onya1238
3l unaa1239 Una
2f west2585
3l kora1298 Korapun-Bromley
3l koru1245 Korupun-Sela	dagi1242 deib1238 koru1246 sela1261 sisi1248
3l kosa1249 Kosarek Yale	gili1242 kosa1250 tipl1238
3l nalc1240 Nalca
3l nips1240 Nipsan
1f pani1259
2f auye1239
3l auye1238 Auye
3l daoo1238 Dao
2f meew1234
3l ekar1243 Ekari	mapi1251 meee1238 simo1241 yabi1243
3l wola1243 Wolani
2l moni1261 Moni	awem1238
0f sout1293 South-Eastern Tasmanian
1l brun1235 Bruny Island
1l sout1439 South-Eastern-Tasmanian-Hinterland
0f maya1287 Mayan
1f core1254
2f quic1274
3f grea1277
4f ixil1250
5l agua1252 Aguacateco
5l ixil1251 Ixil	ixil1252 ixil1253 ixil1258
4f mame1240
5l mamm1241 Mam
5l tekt1235 Tektiteko
3f grea1276
4f core1251
5f cakc1244
6f kaqc1280
7l cakc1235 Kakchikel-K'iche' Mixed Language
7l kaqc1270 Kaqchikel
6l tzut1248 Tz'utujil
5f quic1275
6l achi1256 Achi
6l kich1262 K'iche'
5l saca1238 Sacapulteco
5l sipa1247 Sipacapense
4f poco1241
5l poqo1253 Poqomam
5l poqo1254 Poqomchi'
4l kekc1242 Q'eqchi'
4l uspa1245 Uspanteco
2f west2865
3f chol1286
4f chol1287
5f chol1281
6l chol1282 Chol
6l taba1266 Tabasco Chontal	buen1245 mira1253 tamu1247
5f chor1272
6l chor1273 Ch'orti'
6l chol1283 Cholti
5l epig1241 Epigraphic Mayan
4f tzel1253
5l tzel1254 Tzeltal	chan1320 tena1239
5l tzot1259 Tzotzil
3f kanj1261
4f chuj1249
5l chuj1250 Chuj
5l tojo1241 Tojolabal
4f kanj1262
5f kanj1263
6l west2635 Akateko
6l popt1235 Popti'
6l qanj1241 Q'anjob'al
5l moch1257 Mocho	moto1243 tuza1238
2f yuca1252
3l mopa1243 Mopan
3f nucl1844
4l itza1241 Itza'
4f yuca1253
5l laca1243 Lacandon	laca1244 naja1242
5l yuca1254 Yucatec Maya
1f huas1241
2l chic1271 Chicomuceltec
2l huas1242 Huastec
0f taul1250 Taulil-Butam
1l buta1242 Butam
1l taul1251 Taulil
0f eski1264 Eskimo-Aleut
1f aleu1261
2l aleu1260 Aleut	east2533 west2616
2l medn1235 Mednyj Aleut
1f eski1265
2f inui1246
3f inup1234
4l nort2943 North Alaskan Inupiatun	kobu1239 kotz1238 mali1289 nort2944
4l nort2945 Seward Alaska Inupiatun	coas1299 king1259
3l east2534 Eastern Canadian Inuktitut	baff1240 baff1241 cari1277 iglu1234 labr1244 nuna1235 pola1254 queb1248 queb1249 rigo1234 sout3269 tunu1235
3f gree1280
4l kala1399 Kalaallisut	cent2422 nort3430 nuna1236 paam1239 sout3412 uper1234
4l tunu1234 Tunumiisiut
3l west2618 Western Canadian Inuktitut	copp1244 nets1241 sigl1242
2l sire1246 Old Sirenik
2f yupi1267
3l cent2127 Central Alaskan Yupik	hoop1234 kusk1241 nuni1254 unal1234
3l cent2128 Central Siberian Yupik
3l nauk1242 Naukan Yupik
3l paci1278 Pacific Gulf Yupik	chug1254 koni1262
0f zamu1243 Zamucoan
1l cham1315 Chamacoco	cham1316 ebit1237
1f zamu1244
2l ayor1240 Ayoreo	tsir1238
2l zamu1245 Zamuco
0f koia1260 Koiarian
1f bara1376
2f bara1377
3l nucl1630 Barai	bira1255 mugu1243
3l nami1258 Namiae
2l esee1247 Ese	afor1239 akab1250 aver1239 chim1299 deaa1243 jimu1237 kari1308 mesa1247 minj1241 muat1238 nami1257 numb1248 okoo1246 waku1239
2l omie1241 Ömie	asap1239 gora1266 zuwa1238
1f koia1261
2f biag1235
3l biag1234 Biage
3l moun1252 Mountain Koiali
2f koit1243
3l gras1249 Grass Koiari	hoge1238 laha1254 oman1238
3l koit1244 Koitabu	east2517 west2601
0f yoku1255 Yokutsan
1f gene1243
2l buen1244 Buena Vista Yokuts	home1246 tula1254
2f nimy1236
3l yoku1256 Northern Yokuts	delt1254 gash1251 king1260 nort2937 sout2955 vall1251
3l tule1245 Tule-Kaweah Yokuts	wikc1234 yawd1234
1l pale1254 Palewyami Yokuts
0f ayma1253 Aymaran
1f nucl1667
2l cent2142 Central Aymara
2l sout2996 Southern Aymara
1f tupe1234
2l cauq1239 Cauqui of Cachuy
2l jaqa1244 Jaqaru
0f nilo1247 Nilotic
1f east2418
2f bari1283
3l kakw1240 Kakwa
3l mand1425 Mandari
3f nucl1796
4l bari1284 Bari	ligo1238 nile1238 nyan1314 nyep1239 poju1239
4l kuku1285 Kuku
2f teso1247
3f lotu1248
4f lotu1249
5l lang1322 Lango-Logire-Logir	imot1234 lang1343 logi1239
5f lopi1244
6f dong1301
7l dong1294 Dongotono
7l okol1243 Okolie
6l lopi1242 Lopit	dori1249 lohu1234 lolo1268 lomi1238 ngab1240 ngut1234 nort3400 sout3377
5f lotu1251
6l loko1254 Lokoya
6l otuh1238 Otuho	kori1260 logi1238 logo1260 lomy1239 lorw1238 lowu1240
4f onga1238
5l ngas1238 Ngasa
5f nucl1431
6l masa1300 Masai	arus1243 dama1269 iloo1238 kapu1243 keek1238 kiso1238 kore1282 lait1238 loit1238 mata1283 moit1238 para1304 purk1239 siri1270
6l samb1315 Samburu	cham1311
3f teso1248
4l teso1249 Teso	loka1256 orom1239
4f turk1307
5l kara1483 Karamojong	dodo1240 jiee1239 nucl1430
5l nyan1315 Nyangatom
5l topo1242 Toposa	east2419 jiye1239 west2491
5l turk1308 Turkana	nort2813 sout2829
1f sout2830
2f kale1246
3f cent2293
4l kips1239 Kipsigis
4f plat1260
5l tuge1241 Tugen
5f west3004
6l keiy1238 Keiyo	kama1379 kipt1234 serg1234 sout3393 soyy1234
6l nand1266 Nandi
6l teri1244 Terik
3f elgo1240
4l kups1238 Kupsabiny	mbai1249 sabi1247 sorr1240
4l saba1262 Sabaot	bong1286 book1240 koon1246
3f nort3239
4l mark1255 Markweeta	almo1242 endo1242 mark1258 nort3416 samb1316 seng1286
4l poko1263 Pökoot	east2420 west2492
3f okie1247
4l mosi1247 Akie
4l okie1245 Okiek	nucl1432 sogo1244 suie1241
2f tato1241
3f geme1247
4l bian1249 Biyanjiida
4f nort3277
5l dato1239 Barabayiiga-Gisamjanga	baju1246 bara1363 gida1248 gisa1238
5l bura1273 Buraadiga
5l isim1234 Isimjeega-Rootigaanga	root1238 tsim1256
3l omot1239 Omotik	suie1242
1f west2493
2f buru1328
3l buru1301 Northern Burun	abul1238 maia1240 mufw1238 mugh1243 ragr1238
3f maba1272
4l jumj1238 Jumjum
4l maba1273 Mabaan	bwon1234 twok1234 ulud1239
2f dink1261
3f dink1262
4l nort2815 Northeastern Dinka	abil1238 agee1238 dong1295 luac1241 ngok1245 rutt1238 thoi1238
4l nort2816 Northwestern Dinka	alor1246 ngok1246 pana1299 pawa1254
4l sout2833 South Central Dinka	agar1249 alia1238 ciec1238 gokk1238
4l sout2834 Southeastern Dinka	atho1238 borr1242 ghol1238 nyar1247 tuic1247
4l sout2832 Southwestern Dinka	abie1238 aguo1238 apuk1238 awan1239 lauu1246 luac1242 malu1244 pali1276 pali1277 rekk1238 tuic1246
3f nuer1245
4l nuer1246 Nuer	abig1238 cien1238 dorr1240 east2421 east2422 louu1244 nyuo1238 thia1238 thog1238 west2494
4l reel1238 Reel
2f lwoo1234
3f nort2814
4l anua1242 Anuak	adoy1238 coro1246 lull1238 open1238
4l bela1256 Belanda Bor
4f luwo1240
5l luwo1239 Luwo
5l thur1255 Thuri	bodh1239 colo1255 mana1292
4l pari1256 Päri
4l shil1265 Shilluk	gars1234 kwak1271 mwom1234
3f sout2831
4l acol1236 Acoli	dhop1238 labw1238 nyak1263
4f adho1241
5f adho1242
6l adho1243 Adhola
6l luok1236 Luo (Kenya and Tanzania)
5l alur1250 Alur	joko1238 jona1239 mamb1303 wany1245
4f lang1323
5l kuma1275 Kumam
5l lang1324 Lango (Uganda)
0f cahu1265 Cahuapanan
1l jebe1250 Jebero
1l chay1248 Shawi	cahu1266 jesu1239 nucl1664 sill1241
0f atla1278 Atlantic-Congo
1l gola1255 Gola	deee1239 deng1249 kong1285 kong1286 kpoo1238 mana1289 senj1238 teee1241 told1238
1f limb1267
2l east2387 East Limba	nort2763 sout2776
2l west2450 West-Central Limba	cent2017 west2451
1l mans1259 Mansoanka
1f mela1257
2f temn1245
3l baga1273 Baga Koga
3l baga1270 Baga Manduri
3l baga1272 Baga Sitemu	mara1388
3l land1256 Landoma	tiap1238
3l timn1235 Timne	bant1282 bomb1258 khol1238 koni1257 koya1252 mala1470 masi1263 ribi1242 sand1271 west2452 yoni1238
2f bull1245
3f bull1246
4f nort3167
5l bomk1234 Bom-Kim	bomm1240 krim1238
5l bull1247 Bullom So	kafu1238 mman1238
4l sher1258 Sherbro	ndem1247 peni1239 shen1249 siti1240
3f kiss1245
4l nort2765 Northern Kissi	kama1356 liar1238 teng1263 tung1284
4l sout2778 Southern Kisi	luan1258 teng1264 warn1243
1f nort3146
2f cang1245
3f palo1244
4l ndut1239 Ndut
4l palo1243 Palor
3f saaf1239
4f noon1244
5l leha1242 Lehar
5l noon1242 Noon	cang1246 pade1238 saaw1241
4l saaf1238 Saafi-Saafi	bouk1238 diob1238 hasa1247 sebi1238 sind1276
2f cent2230
3f bakk1238
4f bala1300
5l bala1302 Balanta-Ganja	fgan1238 fjaa1238
5l bala1301 Balanta-Kentohe	fora1244 kant1248 mane1239 naga1400
4f jool1234
5f jola1264
6f bayo1262
7l aram1260 Arame-Gubaare	edam1234 guba1248
7l bayo1255 Kugere-Kuxinge	essi1238 kuge1239
6f fhjo1234
7l jola1262 Jola-Esulalu	ayun1238 blis1238 esul1240 fluv1238 hulu1244 sele1248
7f pfjo1234
8f here1250
9l ejam1238 Ejamat
9l kera1248 Keerak
8f kwat1245
9f karo1293
10l karo1294 Karon
10l mlom1238 Mlomp
9l kuwa1246 Kuwaataay
6f gusi1245
7l band1340 Bandial	affi1239 elun1241 nucl1346
7l gusi1246 Gusilay
6l jola1263 Jola-Fonyi	bulu1250 fony1238 kalo1258 komb1268 nara1261
5f manj1250
6f curb1234
7l mand1419 Mandjak	bokk1238 curr1242 like1238 lund1264 sara1315 teix1238 tsaa1241 yuuu1238
7l pape1239 Papel
6l mank1251 Mankanya	bura1268 shad1238
3f bijo1239
4l kamo1256 Kamona Bijogo
4l bidy1244 Kanyaki-Kagbaaga-Kajoko Bidyogo	anha1238 kagb1241 kajo1240 kamo1253
2f peul1234
3f fula1264
4l borg1235 Borgu Fulfulde	atak1250 baku1260 djou1238 kora1290 tcha1240
4f fula1265
5f adam1260
6l adam1253 Adamawa Fulfulde	bilk1238 garo1248 kamb1295 maro1243 ngao1243 noma1259
6l bagi1244 Bagirmi Fulfulde
5l cent2018 Central-Eastern Niger Fulfulde	leet1234 woda1240
5l nige1253 Hausa States Fulfulde	bauc1239 boro1274 gomb1248 kano1242 zari1243
4l maas1239 Maasina Fulfulde	east2389 west2453
4l pula1263 Pulaar	fula1268 touc1238
4l pula1262 Pular	fula1267 kebu1245 krio1246
4l west2454 Western Niger Fulfulde	bara1358 bark1244 biti1244 boga1246 dall1239 fada1249 gour1242 jelg1238 lipt1238 ouhi1238 seeb1238 soko1247
3l sere1260 Sereer	baol1242 dyeg1238 fady1238 niom1238 njag1237 saal1237 segu1238 sine1238
2f jaad1234
3l biaf1240 Biafada
3l bady1239 Jaad-Badyara
2f nalu1241
3l mbul1258 Mbulungish
3l nalu1240 Nalu
3l baga1275 Pukur	baga1276 baga1279
2f tend1239
3f bass1263
4l bass1258 Bassari-Tanda	anee1234 boin1238 kedd1234 oxal1234
4f bedi1237
5l bape1239 Bapen
5l bedi1235 Bedik	bana1309 biwo1234 nyol1239
3l wame1240 Wamey
2f wolo1248
3f east2703
4f bain1264
5l bain1261 Bainouk-Gunyaamolo-Gutobor	guja1254 guny1242
5l bain1259 Bainounk-Gujaher
5l gube1234 Gubeeher-Gufangor-Gubelor
5l nort3247 Northeast Bainounk
4f kobi1240
5l kasa1248 Kasanga
5l kobi1241 Kobiana
3f wolo1247
4l gamb1252 Gambian Wolof
4l lebu1234 Lebu Wolof
4l nucl1347 Wolof	baol1238 cayo1238 cent2383 dyol1239 jand1247 lebo1243 nort3363 waal1239
1f volt1241
2f benu1247
3f akpe1249
4l akpe1248 Akpes	akun1239 asee1238 daja1240 efif1238 esuk1238 gede1241 ibar1241 ikor1238 iyan1238
4f edoi1239
5f delt1252
6f dege1249
7l dege1246 Degema	atal1239 usok1238
7l enge1239 Egene	edir1242 ined1238 ogua1239 zara1246
6l epie1238 Epie	atis1238
5f nort3182
6f afen1234
7l ghot1243 Ghotuo
7f unem1239
8l unem1238 Uneme
8l yekh1238 Yekhee	auch1238 avia1241 avie1238 ekpe1251 ivhi1241 sout2804 uwep1238 uzai1238
6f cent2259
7l bini1246 Bini
7f emai1243
8l emai1241 Emai-Iuleha-Ora	emai1242 iule1238 ivhi1242 oraa1239
8l ikhi1234 Ikhin-Arokho
7l esan1238 Esan	ekpo1238 igue1238
5f nort3183
6f igwi1234
7f ikpe1246
8l enwa1246 Enwan (Edo State)
8l ikpe1243 Ikpeshi
8l ivbi1241 Ivbie North-Okpela-Arhe	arhe1238 ivbi1242 okpe1248
7l osos1238 Ososo
7f sasa1252
8l igwe1238 Igwe
8l sasa1247 Sasaru
6f osse1244
7l iyay1238 Iyayu
7l uham1238 Uhami
7f ukue1239
8l ehue1238 Ehueun
8l ukue1238 Ukue
6f sout3171
7l okpa1238 Okpamheri	aiye1241 beku1238 dagb1247 ebun1241 ebun1242 ekoo1238 ekpe1252 emha1238 igbo1256 igbo1257 ikar1241 ikar1242 ikpe1244 imog1238 lank1242 make1248 ogbe1245 ogbe1246 ogug1242 ojaa1238 ojir1238 okul1238 omaa1238 onum1238 west2472
7f okpe1251
8l akuk1235 Akuku
8l okpe1249 Okpe (Northwestern Edo)
7l olom1241 Oloma
5f sout2805
6l eruw1238 Eruwa
6l isok1239 Isoko	avia1242 eluu1240 emed1238 enhw1238 ibie1238 imiv1238 irri1238 iteb1238 iwir1238 iyed1241 iyed1242 iyow1238 ofag1238 olee1238 olom1242 owee1242 oyed1238 ozor1238 umee1242 unog1238 utii1238 uzer1238
6l okpe1250 Okpe (Southwestern Edo)
6l urho1239 Urhobo	agba1238 agbo1242 uduu1238 ujev1238
6l uvbi1238 Uvbie
3f bant1294
4f nort3168
5f dako1256
6f tara1325
7f diri1260
8l diri1253 Jirim
8l lamj1245 Lamja-Dengsa-Tola	deng1251 lamj1246 tola1237
7l samb1311 Sama Mum	nucl1416 samb1312 samb1313 samb1314 tara1314
6f tiba1234
7l dong1293 Dong
7l gaaa1245 Gaa
5f mamb1309
6l ndoo1241 Ndoola
6f niza1234
7f konj1251
8f konj1252
9l bung1259 Bung
9l kwan1276 Kwanja	nyan1310 nyan1311 nyas1242
9l njan1240 Njanga
8f mamb1310
9f mamb1311
10f mamb1312
11f east2806
12l twen1242 Cambap-Langa	camb1245 lang1321
12l came1252 Donga Mambila	kabr1241 kara1510 ngub1241 sunu1238 tito1234
11f njer1241
12l luoc1235 Luo (Cameroon)
12l njer1242 Njerep
12l yeni1253 Yeni
11l nige1255 Western Mambila	baru1266 bogu1242 juba1238 juna1238 leme1241 lenm1234 mbar1262 warw1235
10f mbon1254
11l mbon1253 Mbongno
11f mvan1239
12l mvan1238 Mvano
12l ndun1251 Ndunda
9f vuti1235
10l somy1238 Somyev
10l tepp1235 Tep
10f vute1246
11l vute1244 Vute	bute1243 kumb1273 nduv1238 ngor1243 nudo1238 nuga1239 nuju1238 vute1245
11l wawa1246 Wawa	gand1257
7l suga1248 Nizaa
5l tika1246 Tikar	band1349 gamb1253 kong1289 mank1252 ndit1238 tige1238 twum1238
4f sout3152
5f bebo1243
6l biky1238 Bikya
6f east2730
7f bebe1253
8l bebe1250 Bebe
8f naki1239
9l keme1240 Kemezung
9f naki1240
10l bukw1238 Bukwen
10l mash1269 Mashi (Nigeria)
10l naki1238 Naki
7f nsar1239
8f noon1245
9f ncan1246
10f cung1239
11l cung1238 Chung
11l mbuk1244 Mbuk
10l ncan1245 Ncane-Mungong	mung1267 nucl1415
9l noon1243 Noone
8l nsar1238 Nsari
7f uncl1497
8l fioo1234 Fio
5f bend1256
6l bekw1241 Bekwarra
6f nucl1801
7f bete1267
8l bete1262 Bete-Bendi	bend1257 bete1263
8l oban1244 Obanliku	basa1278 bebi1241 bish1245 bisu1245 busi1239
7l boky1238 Bokyi	aboo1241 basu1241 boje1238 boki1239 boor1238 east2399 irru1238 irua1238 kwak1265 nsad1238 okuu1242 osok1238 oyok1238 wula1245
7f bukp1239
8l aleg1238 Alege
8l uban1243 Ubang
8l ukpe1247 Ukpe-Bayobiri	bayo1256 ukpe1248
7l buma1244 Bumaji
7l putu1241 Utugwang-Irungene-Afrike	afri1272 obee1238 obos1238 okor1247 okor1248 utug1238
5l bish1246 Bishuo
5l buru1299 Buru-Angwe	angw1241 buru1326
5l busu1244 Busuu
5f ekoi1237
6f ekoi1236
7f ejag1240
8f bako1254
9f ndee1247
10l efut1242 Efutop
10l nden1250 Nde-Nsele-Nta	ndee1242 nsel1238 ntaa1242
9f nort3374
10f aban1245
11l aban1242 Abanyom
11l nkem1242 Nkem-Nkum	nkem1243 nkum1250
10f nnam1239
11l ekaj1238 Ekajuk
11l nnam1238 Nnam
8l ejag1239 Ejagham	akam1238 bend1259 east2411 ekwe1238 keak1238 nort2807 oban1246 sout2823 sout2824 west2482
7l ndoe1238 Ndoe	bale1253 ekpa1238
6l mbee1249 Mbe	idum1242 ikum1242 odaj1238
5f jara1262
6l mbon1252 Mbonga
6l nagu1244 Nagumi
6f nige1254
7f jaku1245
8l dulb1238 Dulbu
8l labi1245 Labir
8l shik1242 Shiki	gubi1238 guru1264
7f jara1275
8l bada1258 Bada (Nigeria)	gala1266 mbat1251
8l dugu1249 Duguri	bada1259 gard1242 nort2805 sout2821
8l jara1263 Jarawa (Nigeria)	bank1257 boba1246 ging1241 kana1285 ligr1238
7l kulu1255 Kulung (Nigeria)	bala1319 bamb1273 bami1240 bany1248
7l lame1257 Lame	gura1253 mbar1255 ruhu1238
7l mama1272 Mama
7f numa1256
8l bile1244 Bile
8l mbul1260 Mbula-Bwazza	bwaz1238 mbul1261
7f unun9929
8l gwaa1239 Gwa
5f mamf1238
6f kend1255
7l deny1238 Denya	bajw1238 bash1265 biti1245 taka1264
7l kend1252 Kendem
6l keny1279 Kenyang	bako1251 lowe1405 uppe1419
5f narr1281
6f bant1295
7f b10b1234
8l myen1241 Myene	ajum1239 enen1239 galw1238 mpon1255 nkom1238 orun1242
8f tsog1242
9f nort3213
10f himb1234
11l pinj1243 Pinji
11l simb1254 Simba
10l kand1300 Kande
9f sout3191
10l bubi1250 Bubi
10l tsog1243 Tsogo
10l eviy1235 Viya
7f bafi1244
8f nucl1740
9l dimb1238 Dimbong
9f lefa1243
10l bafi1243 Bafia	bape1238 kpaa1242
10l lefa1242 Lefa	cama1249 leti1244 nucl1404 ting1251
8l tibe1274 Tibea
7f basa1292
8f basa1283
9f abob1234
10l bank1256 Bankon
10l baro1252 Barombi
9f basa1289
10l bako1249 Bakoko	adie1238 biso1242 mban1266 yaby1238 yaka1273 yapo1244 yass1240
10f basa1290
11l basa1284 Basa (Cameroon)	bake1242 bass1261 bibe1238 bonn1241 dibo1246 logg1238 mpoo1238 ndok1254 ndok1255 ndok1256 nyam1278
11l hiju1238 Hijuk
8f yaun1239
9l bulu1251 Bulu (Cameroon)	bene1244 yeli1239 yemb1245 yeng1244 zama1238
9l eton1253 Eton-Mengisa	iton1251 iton1252 meng1263
9f ewon1241
10l bebe1248 Bebele	ekii1242 many1260
10l bebi1242 Bebil
10l ewon1239 Ewondo	badj1245 bafe1238 bamv1238 bane1246 beti1249 enoa1238 evou1238 fong1242 mbid1238 mvet1238 mvog1242 omva1238 yabe1251 yabe1252 yabe1253
9l fang1246 Fang (Equatorial Guinea)	fang1247 make1249 mvae1238 ntum1238 ogow1238
7f lund1274
8l bonk1243 Bonkeng
8f leko1248
9f ngoe1239
10f bafa1251
11f bafa1252
12l bafa1247 Bafaw-Balong	bafa1248 balo1263
12l orok1266 Oroko	bima1245 ekom1238 loko1253 loku1238 lolu1238 lond1243 long1394 lota1238 mbon1250
11f kpwe1234
12l mokp1239 Mokpwe
12l wumb1241 Wumboko-Bubia
10f mane1268
11l bass1260 Bassossi	mien1244 nswa1234
11f cent2284
12l akoo1248 Akoose	elun1242 mwam1245 mwam1246 nino1238 nort2803 sout2818 west2478
12l baka1273 Bakaka	babo1241 bafu1245 balo1262 bane1245 mane1262 nucl1402
11l mboc1235 Mbo (Cameroon)	bare1272 keke1238 melo1241 sant1411
9l nkon1247 Nkongho
7f maka1327
8l kako1242 Kako	bera1260 bese1241 mbon1251 ngba1289
8l kwak1266 Kwakum	baki1242 bete1264 nucl1403 till1253
8f maka1323
9l bomw1238 Bomwali
9f mpoi1234
10l bekw1242 Bekwil	esel1238
10f mpie1239
11l mpie1238 Mpiemo	bidj1246 jaso1238 mpye1238
11l ukhw1241 Ukhwejo	bika1250 kams1242 nucl1408 piig1238
10l mpon1254 Mpongmpong	bage1238 kuna1267 mbob1238 menz1238 mpom1238
10f njem1234
11l koon1245 Koonzime	badw1238 nzim1239
11l njye1238 Njyem
9f west2967
10f maka1324
11f nort3375
12l byep1241 Byep-Besep	bese1242 nucl1407
12l maka1304 Makaa	bebe1249 mbwa1238 seku1238
11f sout3352
12l kolc1235 Kol (Cameroon)	bike1241 bike1242 koln1238 kols1242
12l soca1235 So (Cameroon)	emva1238 mela1253
10f mvum1239
11f kwas1245
12l gyel1242 Gyele
12l kwas1243 Kwasio	mabi1238 mvum1238 nucl1406
11l shiw1234 Shiwa
9l yamb1255 Yambe
8l pomo1271 Pol	azom1238 pori1238
8l pomo1276 Pomo-Kweso	kwes1246 pomo1277
7f grea1288
8f kota1281
9l kota1274 Kota (Gabon)
9l maho1248 Mahongwe
8f ndas1239
9f ndas1240
10l ndas1238 Ndasa
10l wumb1242 Wumbvu
9l osam1235 Osamayi
9l sigh1238 Sighu
7f kele1262
8l mwes1234 Mwesa
8f nucl1803
9f akel1234
10l kele1257 Kélé	bubi1239 west2479
10l ngom1270 Ngom
10l tomb1246 Tombidi
9l mban1268 Mbangwe
9f sake1249
10l ndam1254 Ndambomo
10l sake1247 Sake
7f sawa1251
8f beng1289
9l bata1285 Batanga
9l beng1282 Benga
9f uncl1530
10l mole1238 Molengue
9f yasa1241
10l ngum1255 Ngumbi	ason1247 bomu1250 moga1247
10l yasa1242 Yasa	ason1246 bode1245 bomu1249 bwek1239 iyas1238 mapa1243 marr1260 moga1246 moom1238 onee1244 vend1246
8f dual1244
9f dual1245
10l dual1243 Duala	bodi1252 mung1265 olii1238 pong1251
10l mali1280 Malimba
9f kole1239
10l bako1250 Bakole
10l isuf1235 Isu (Fako Division)
9l olib1234 Oli-Bidiman
7l seki1238 Seki
6f cent2260
7f grea1287
8f east2747
9l luya1241 Luyi	kwan1274 kwan1275 mbum1255 mdun1238 mish1242
9l mbow1246 Mbowe
8f west2833
9f mash1271
10l mash1267 Mashi (Zambia)	mash1268 nort2799 sout2815
10l mbuk1240 Mbukushu
9f sima1262
10l nyen1257 Nyengo
10l sima1258 Simaa	imil1242 liyu1238 mako1253 mulo1238 mwen1238 nucl1394 nyen1258
7f luba1253
8l enya1249 Enya-Kindu
8f luba1254
9f kaon1242
10l kaon1241 Kaonde
10l luba1250 Luba-Katanga
10l sang1331 Sanga (Democratic Republic of Congo)
9f luba1255
10f bang1371
11l bang1350 Bangubangu	homb1238 kase1254 mike1238 nond1239 nucl1386 sanz1244
11l hemb1242 Hemba-Yazi
11l luba1249 Luba-Lulua	balu1255 bena1263
10l kany1247 Kanyok
9l song1303 Songe	east2408 mbag1238 west2476
9l zula1235 Zula	kwan1271 song1315 zura1239
8f mbag1239
9l binj1249 Binji
9l luna1244 Luna
9l lwal1238 Lwalu
8l nkoy1244 Nkoya	luko1238 lush1250 mash1265 mbow1244 nucl1385 shas1264
7f njil1234
8f nort3257
9f mbal1259
10f holu1246
11l holu1245 Holu	nucl1393 yeci1238
11f phee1234
12l kwes1244 Kwese
12l mban1264 Mbangala	nucl1380 yong1279
12l phen1239 Phende
10f mbal1260
11l mbal1257 Mbala
11l sond1250 Sonde
9f mbun1247
10l bolo1261 Kibala
10l kimb1241 Kimbundu	mbak1242 mbam1248 ngol1246 njin1241 sama1300
10l mpin1234 Mpinda
10l nson1238 Nsongo
8f sout3233
9f chok1246
10f chok1244
11f chok1247
12l chok1245 Chokwe	minu1238 ulan1239
12l luva1239 Luvale
11f ngan1306
12l luch1239 Luchazi
12f mbwe1239
13l luim1238 Luimbi
13l mbun1249 Mbunda
13l mbwe1238 Mbwela
12l nkan1238 Nkangala
12l nyem1238 Nyemba
10f ruun1239
11f lund1275
12l lund1266 Lunda	humb1242 kawi1240 kosa1248 lund1267 lund1268 lund1269 ndem1248
12f ruun1240
13l kete1252 Kete
13l ruun1238 Ruund	kahe1239 kala1407 musu1241 wiin1239
11l sala1268 Salampasu	lunt1238
9f kune1234
10f cimb1239
11f here1252
12l here1253 Herero	mban1265
12l zemb1238 Zemba
11l kuva1244 Kuvale
11l kwan1289 Kwandu
11f ndon1253
12l mbal1255 Central Wambo	domd1234 mbad1234 mbal1262
12l kuan1247 Kuanyama
12f kwam1257
13l kwam1251 Kwambi
13l ndon1254 Ndonga	eund1238 kwal1254
12f unun9923
13l ngan1300 Ngandyera
11l ngen1257 Ngendelengo
11f nyan1320
12l nkhu1238 Nkhumbi	hand1240 hing1234 humb1241 ngwe1239 nkum1251 nkwa1239 pung1240
12l nyan1305 Nyaneka	cile1234 mwil1238 ovan1235
10f kwan1288
11l diri1252 Diriku-Shambyu	gcir1234 samb1310
11l kwan1273 Kwangali
10l umbu1257 Umbundu	hele1239 mbal1261
10f unun9922
11l ndom1244 Ndombe
7f nort3376
8f inne1246
9f vieu1234
10f mong1351
11f boli1263
12l boli1255 Bolia
12l ntom1248 Ntomba	imon1244 mpon1253 nkol1238 nucl1399 saka1286 saww1238 soko1248
11f lomo1242
12l mong1338 Mongo	bats1244 buka1255 djof1234 ekon1238 kond1299 kutu1264 long1392 long1393 mpam1238 nkun1238 ntom1249 ntom1250 pang1288 wang1295 yali1254
12l ngan1302 Ngando-Lalia	lali1242 ngan1308
11l seng1278 Sengele
10f nkut1239
11f bush1251
12l bush1247 Bushoong	bats1243 djem1238 ngen1252 ngom1269 ngon1274 pian1241
12l lele1265 Lele (Democratic Republic of Congo)
12l wong1247 Wongo	cent2386 nort3380 sout3356
11f nkut1240
12l deng1250 Dengese
12f song1311
13l nkut1238 Nkutu	elem1254 kong1288 loka1253 ngon1273 saka1285
13l song1305 Ohendo
11l ombo1238 Ombo	mbul1259
11f tete1254
12l hamb1245 Hamba de Lomela
12l kusu1252 Kusu	loso1234 olon1247
12l tete1250 Tetela	ewan1234 lodi1234 loha1253 monj1234 nkom1239
11l yela1238 Yela-Kela	kela1254 yela1239
9f kele1261
10f kele1263
11f kele1265
12l kele1255 Kele-Foma
12l lomb1260 Lombo
11l mbol1247 Mbole	botu1238 inja1238 keem1238 nkim1238 yaam1238 yaik1238 yais1238 yang1291
11f sopo1239
12l poke1238 Poke	balu1256 liko1250 liut1238 lomb1261
12f sole1244
13f baso1234
14l moin1241 Moingi
14l sode1235 So (Democratic Republic of Congo)
13f lebo1246
14f nyal1255
15l belu1239 Belueli
15f budu1266
16l budu1250 Budu	bafw1241 east2407 inet1238 maha1297 mako1252 mala1472 wadi1250 west2475
16f ndak1244
17l mbod1238 Mbo (Democratic Republic of Congo)
17l ndak1241 Ndaka
15f vanu1247
16l nyal1250 Nyali
16l vanu1242 Vanuma
14l leng1258 Lengola
10l mbes1238 Mbesa
9f unun9927
10l bafo1235 Bafoto
8f rive1266
9f liko1251
10f bwam1249
11l mbat1248 Mbati	bole1246 bonz1238 bwak1245 mbat1249
11l ngun1270 Ngundi
11l pand1264 Pande	bogo1240 nucl1398
11l yaka1272 Yaka (Central African Republic)	bamb1264 base1242 beka1240 nzar1242
10l dibo1245 Dibole	cent2035 nort2801 sout2816
10f impf1234
11l bomi1238 Bomitaba	cent2036 nort2802
11l bonj1234 Impfondo
10l mika1256 Mikaya-Bambengangale-Baluma
10f moki1244
11l bong1284 Bongili
11l ngan1304 Ngando (Central African Republic)	diko1241 diku1238
9f koyo1244
10l akwa1248 Akwa
10f koyo1245
11l koyo1242 Koyo
11l mbos1242 Mbosi
10l mbok1243 Mboko	ngar1292
9f ngir1248
10l luse1252 Lusengo	bumw1238 busu1243 empe1239 esum1242 ilik1238 kang1287 kumb1272 kund1256 limp1238 lipo1239 luse1253 mong1336 mong1337 ngun1271
10f ngir1251
11l bwel1238 Bwela
11f mote1237
12l bolo1263 Bolondo
12f budj1234
13f budj1235
14l baba1263 Babango
14l budz1238 Budza	bosa1244 mbil1239 monz1250 yali1255
13l egbu1235 Egbuta
12l temb1272 Motembo-Kunda
10f ngir1252
11f ngir1253
12f loba1240
13l boko1263 Boko (Democratic Republic of Congo)
13l loba1239 Lobala	poko1262 sout2817 tand1252
12l zamb1245 Zamba
11f ngir1254
12f boba1248
13f boba1249
14f boba1250
15l bang1354 Bobangi
15f ling1269
16l bang1353 Bangala
16l ling1263 Kinshasa Lingala
16l nort3345 Northwestern Lingala
14l bolo1262 Boloki
14f likw1240
15l liku1242 Likuba
15l likw1239 Likwala
14l balo1261 Loi-Likila	dzam1242 loii1242 maku1274 mamp1245
14l moic1236 Moi (Congo)	boba1252 moye1235
13l mpam1239 Mpama
12f libi1251
13f libi1242
14l maba1270 Mabaale	banz1241 bemb1259 lipa1240 lobo1240 mbin1238
14l ndob1238 Ndobo
13f libi1252
14l liki1240 Balobo
14l libi1244 Libinza	boni1238 kutu1265 moni1259
14l lito1235 Litoka
10f ngir1250
11f bamw1239
12l bamw1238 Bamwe
12l dzan1238 Dzando	loka1254 mabo1238 moli1246 molu1244
12l ndol1238 Ndolo
11f bomb1265
12l bomb1261 Bomboli-Bozaba	bomb1266 boza1238
12l bomb1262 Bomboma	boko1264 ebuk1238 lika1244 ling1264
11f ngom1276
12f abab1240
13f bali1286
14l bali1274 Bali (Democratic Republic of Congo)	bafw1242 baku1261 beke1238 bemi1238
14l beek1238 Beeke
13f oldb1234
14f komo1265
15l amba1263 Amba (Uganda)	kigu1238 kyan1239 suwa1240
15l bera1259 Bera
15f bila1258
16l bhel1238 Bhele	bugo1238
16f bila1259
17l bila1255 Bila	bomb1260 nyak1259
17l kaik1247 Kaiku
16l kang1285 Kango (Tshopo District)
16l komo1260 Komo (Democratic Republic of Congo)
14f midd1348
15f late1250
16l kang1286 Kango (Bas-Uélé District)	bomo1238 uele1238
16l ngel1238 Ngelima	beoo1240 buru1298 hang1261 tung1286
16f paga1238
17l bwaa1238 Bwa	bati1250 beng1281 kiba1245 lebo1244 yewu1238
17l pagi1243 Pagibete	momv1238 mong1334 ndun1250
15l lika1243 Liko	liko1248 lili1249 lili1250
14f ngbe1239
15f extr1247
16l kari1306 Kari
16l ngbe1238 Ngbee
16l nyan1303 Nyanga-li
15f ngen1255
16l homa1239 Homa
16l ngbi1238 Ngbinda-Mayeka	maye1238 ngbi1239
16f unun9928
17l bodo1272 Bodo (Central African Republic)
17l bogu1241 Boguru	buku1248 nucl1381
12f ngom1274
13l lige1238 Ligenza	benz1238 boko1262 bolu1241 elow1238
13l ngom1268 Ngombe (Democratic Republic of Congo)	binj1250 doko1244 wiin1238
7f west2968
8l ngul1247 Ngwii	engw1234 engw1235 engw1236 engw1237
8f nzad1235
9f lwer1234
10f ding1244
11l ding1239 Ding	dzin1234 dzin1235
11f loan1238
12f klce1234
13f kiko1235
14f hung1281
15l hung1278 Hungan	hung1283 hung1284 hung1285 hung1286
15l samb1309 Samba
14f nucl1804
15f kiko1234
16l beem1239 Beembe	keen1240 yari1242
16f kamb1321
17f kamb1322
18l kaam1238 Kaamba
18l kuny1238 Kunyi	nyaa1242
17f kila1239
18f sout3249
19f sout3353
20l east2782 Eastern Kikongo	east2405 kimp1234 kink1239 nzam1238 sout2810
20f sout3354
21l hung1280 Hungu-Pombo	hung1282 pomb1234
21f koon1247
22l kitu1245 Kituba (Congo)
22l kitu1246 Kituba (Democratic Republic of Congo)	east2406 ikel1238 west2474
22l koon1244 South-Central Koongo	ango1259 bwen1238 cent2032 east2869 kima1247 kimb1243 kind1243 kind1244 kisi1245 kisi1246 kiso1239 kiso1240 kits1250 kizo1239 sout2809 west2970
19f west2874
20l sans1272 San Salvador Kongo	cisu1234 ciza1234 ikoc1234 iwoy1234 kako1243 mbok1242 ndin1244 west2473
20f vili1240
21f lumb1251
22f lumb1252
23l bwis1242 Bwisi
23l lumb1249 Lumbu
22f ngub1240
23l ngub1239 Ngubi
23f sang1341
24f punu1240
25l punu1239 Punu
25l vumb1238 Vumbu
24f sang1345
25l sang1333 Sangu (Gabon)
25f sira1270
26l bara1362 Barama
26l sira1266 Sira
21l vili1238 Vili	coas1328 yoom1238
20l yomb1244 Yombe	cili1235 kiyo1234 kizo1240 mbal1254 vung1238
18f nort3267
19l doon1238 Doondo
19l laar1238 Laari	ghaa1238 laad1236
19l suun1239 Suundi
15f yaka1278
16l suku1259 Suku	ango1260 bang1374 luku1239 tung1295
16l yaka1269 Yaka-Pelende-Lonzo	lonz1238 pele1244 yaka1270
13l mpuo1241 Mbuun
13f nson1239
14l ngon1267 Ngongo
14l song1299 Nsong-Mpiin	mpii1240 nson1240
12f kwil1238
13f kasa1251
14l boma1250 Boma Nkuu
14l ibal1241 Kwa South	bali1275 biba1234 ngee1239 sout3357
14f kwak1270
15l boma1246 Boma Yumu	itob1234 kisa1268 mond1270 pent1243
15f saka1301
16l saka1287 Sakata	baii1247 bate1270 djia1238 nucl1401 rive1265
16f boma1248
17l boma1251 Boma Nord
17l kemp1234 Kempee
17l tien1242 Tiene	mfuo1234 ngee1240 nket1234
14l mfin1238 Mfinu	ntsi1238 ntsw1238
14f moye1234
15f inte1264
16l teke1274 Teke-Fuumu	bisi1245 fuum1238
16l teke1280 Teke-Kukuya
16l teke1276 Teke-Tyee
16f west2969
17f nort3377
18f mber1262
19l teke1275 Latege	kate1252 njin1242 tege1243
19f tsit1235
20f leka1234
21l kani1279 Kaningi
21l mber1257 Mbere-Mbamba	ampi1238 lesi1241 lien1234 nkom1240 ntaa1243 obaa1234 okum1234 omba1241 osel1234 oyuo1234
21l ndum1239 Ndumu	epig1240 kana1284 kuya1249 nyan1309
20l tchi1245 Tchitchege
18f nzeb1234
19f laal1244
20l teke1277 Teke-Laali
20l yaka1274 Yaka (Congo)
19f njeb1244
20f ndja1234
21l njeb1242 Njebi
21l tsaa1242 Tsaangi
20f ndja1235
21l duma1253 Duma
21l wand1266 Wandji
20l vili1239 Vili of Ngounie
17l teke1281 Teke-Tsaayi
15f ngun1278
16l ngun1272 Ngungwel	akel1235 mpuu1241
16l teke1278 Teke-Eboo-Nzikou	mosi1246 teke1279 teke1284
14l wuum1239 Wuumu-Mpuono	mpuu1242 wuum1238
13l yans1239 Yansi	kwil1239 mput1234 ntsa1234 yans1241 yeei1238
10l lwel1234 Lwel
9l nzad1234 Nzadi
7l yeyi1239 Yeyi	capr1234 shir1261
6f east2731
7f bota1239
8f lenj1247
9f cent2279
10f kafu1239
11l ilaa1246 Ila	lumb1248 lund1265 nucl1382 twao1243
11l lenj1248 Lenje	nucl1383 twaa1238
11l sala1266 Sala
11l tong1318 Tonga (Zambia)	chit1281 mala1473 weee1241
10l domb1246 Toka-Leya-Dombe	domb1247 leya1238 musu1242 seku1239 toka1243
9l soli1239 Soli
8f west2834
9f mach1269
10l subi1246 Subiya
10l tote1238 Totela
9f zamb1244
10l fwee1238 Fwe
10l shan1291 Shanjo
7f corr1234
8f mboz1235
9f mbey1234
10l mali1279 Malila
10l safw1238 Safwa	guru1263 mbwi1238 poro1252 song1301
9f mwik1240
10l bung1265 Bungu
10f fipa1240
11l fipa1238 Fipa	kand1298 kwaa1263 kwaa1264 nkwa1238 ntil1238 peem1238 siiw1238 suku1262
11f malu1251
12l mamb1296 Mambwe-Lungu	mamb1297 rung1256
12l nyam1275 Nyamwanga	iwaa1242 tamb1252
12l rung1255 Rungwa
12l wand1264 Wanda	sich1239
10l pimb1238 Pimbwe
9f nyik1250
10l lamb1272 Lambya
10f nyik1249
11f cent2285
12f mboz1234
13l nyih1239 Nyiha (Malawi)
13l nyih1240 Nyiha (Tanzania)	wand1265
12l nyik1246 Nyika (Malawi and Zambia)
11l nyik1247 Nyika (Tanzania)
8f nyak1264
9l ndal1241 Ndali	sukw1242
9l nyak1260 Nyakyusa-Ngonde	kukw1245 mwam1244 ngon1268 nkon1246 nyak1261 sely1242
7f nyan1317
8f bemb1261
9l bemb1255 Bembe
9l buyu1239 Buyu
8l holo1240 Holoholo
8f mitu1241
9f lega1253
10l lega1250 Lega-Mwenga	bile1243 iban1262 isop1238 iyok1238 luse1251 mizu1238
10f west2869
11l kanu1278 Kanu
11l lega1249 Lega-Shabunda	kiga1238 kigy1238 kiny1242 kiny1243 kise1238 lili1248
9f mitu1242
10l enya1247 Enya-Kisangani
10l mitu1240 Mituku
10l mokp1238 Mokpa
9f song1314
10l song1300 Songoora	geng1244 nort2796 sout2811
10l zimb1251 Zimba	binj1248 mamb1295 sema1267 semu1240
8l nyan1304 Nyanga	ifun1238 ikum1241 inya1238 itir1238
8f unun9918
9l kwam1250 Kwami
7f pogo1242
8l ndam1239 Ndamba
8l pogo1243 Pogolo
7f mbug1243
8l lang1320 Langi	haub1238 kolo1265 kond1298 mond1263
8l mbug1242 Mbugwe
7f maku1247
8f chuw1239
9f chuw1240
10l chuw1238 Chuwabu	cent2034 karu1252 mara1390 nyar1246
10l main1272 Maindo
9f lolo1269
10l koko1267 Kokola
10l lolo1261 Lolo
9l mare1260 Marenje
9l takw1238 Takwane
8f koti1239
9l koti1238 Koti	ekot1239 enat1238
9l nath1238 Nathembo
8f maku1279
9f lomw1242
10l mala1256 Malawi Lomwe
10l lomw1241 Mozambique Lomwe
9l makh1264 Makhuwa	cent2033 empa1240 emwa1238 enah1238 enla1242 enya1245
9l makh1262 Makhuwa-Marrevone	makh1263 naha1263 namp1238
9l makh1261 Makhuwa-Meetto	medo1241
9l makh1265 Makhuwa-Moniga
9l makh1266 Makhuwa-Saka	rati1238 saka1284
9l makh1260 Makhuwa-Shirima
8l many1259 Manyawa
7f nort3203
8f cent2274
9f east2901
10l chuk1274 Chuka
10f nort3413
11f nith1234
12l meru1245 Meru	igem1238 igoj1238 imen1238 miut1238 nucl1387 tiga1244
12l mwim1241 Mwimbi-Muthambi	muth1242 mwim1242
11l thar1283 Tharaka	gatu1238 ntug1238 nucl1388 thag1240
9l embu1241 Embu	mbee1248 nucl1389
9f giku1234
10l kiku1240 Kikuyu	gich1238 math1238 ndia1238 nort2797 sout2813
10l temi1247 Temi
9f kamb1323
10l dhai1238 Dhaiso
10l kamb1297 Kamba (Kenya)	masa1295 mumo1239 nort2798 sout2814
8f grea1289
9f east2750
10f nyan1318
11f nort3227
12l gusi1247 Gusii
12f kuri1276
13l kuri1259 Kuria	bugu1247 buki1246 nyab1253
13l suba1252 Suba-Simbiti	bwir1238 hach1240 kine1234 kiro1241 rier1234 simb1253 surw1234 swet1238
12l suba1238 Suba
12f unun9920
13l kabw1241 Kabwa
11f sout3201
12f sout3373
13l ikiz1238 Ikizu	nucl1788 siza1240
13l zana1238 Zanaki	gira1246 ndal1242 sior1238
12f west2987
13l ngur1263 Ngoreme	mwib1234 rogo1240
13f ikom1247
14l ikom1245 Ikoma-Nata	ikom1246 nata1256
14l isse1238 Isenye
10f sugu1245
11l jita1239 Jita
11l kara1481 Kara (Tanzania)
11l kway1241 Kwaya	ruri1238
9f grea1291
10l logo1258 Logooli
10f luyi1234
11l idak1243 Idakho-Isukha-Tiriki	idak1244 isuk1238 tiri1257
11f saam1284
12f nort3404
13l buku1249 Bukusu
13l masa1299 Masaaba	lubu1245 lugi1238 luso1235 luwa1243 ulub1244 ulud1238
12f saam1285
13f cent2288
14f kaba1294
15l east2409 East Nyala
15l kabr1240 Kabras
15l tach1242 Tachoni
14f kisa1269
15l kisa1263 Kisa
15l mara1392 Marama
15l tsot1241 Tsotso
14l nyor1244 Nyore
14l wang1294 Wanga
13f west2858
14f mara1423
15l khay1238 Khayo
15l mara1393 Marachi
14f saam1286
15l nyol1238 Nyole	hady1238 meny1244 sabi1246 wesa1238
15l saam1283 Saamia
14l west2861 West Nyala
9l gung1250 Gungu
9f west2841
10l kere1283 Kerewe
10f nort3220
11l gand1255 Ganda	kook1242 ludi1247 luvu1238 sese1244
11l gwer1238 Gwere
11l sing1266 Singa
11f soga1244
12l keny1278 Kenyi
12l soga1242 Soga	gabu1247 lamo1242 teng1265
11l syan1242 Syan
10f ruta1242
11f nort3228
12l hema1238 Hema
12f nkor1240
13f nkor1241
14l chig1238 Chiga
14l nyan1307 Nyankole	hima1248 horo1246 orut1238
13f nyor1247
14l nyor1246 Nyoro	orun1241 ruta1240
14l toor1238 Tooro	tuku1253
12l ruul1235 Ruuli	east2410 west2477
12l tali1258 Talinga-Bwisi
11f sout3202
12l haya1250 Haya	bumb1240 edan1238 ekiz1238 gand1256 hamb1246 hang1259 mwan1249 nyak1262 yoza1238
12l nyam1277 Nyambo	yaka1271
10l zinz1238 Zinza	kula1278 long1390 subi1247
9f west2842
10l kabw1242 Kabwari
10f kivu1239
11f fore1272
12f fuli1241
13f fuli1242
14l fuli1240 Fuliiru
14l joba1238 Joba
13l nyin1248 Nyindu
12f hund1240
13l havu1238 Havu
13l hund1239 Hunde
12l shii1238 Shi	hwin1238 lind1247 long1391 ziba1238
12l temb1270 Tembo (Kitembo)	rhin1241 temb1271
11f rwan1241
12l kiny1244 Kinyarwanda	bufu1238 bwis1241 hutu1238 igik1238 mule1238 rufu1238 rutw1238
12l rund1241 Rundi-Kitwa
12f rund1244
13l haaa1252 Ha
13f hang1264
14l hang1260 Hangaza
14l shub1238 Shubi
13l rund1242 Rundi
12l vinz1238 Vinza
10f konz1238
11l konz1239 Konzo	ruko1238 sanz1246
11l nand1264 Nande	ekis1238 kumb1271 mate1257 nucl1392 shuu1237 swag1238 tang1344 yira1240
8f kili1269
9f chag1248
10f chag1250
11f cent2286
12l kahe1238 Kahe
12l moch1256 Mochi	uruu1243
12l vunj1238 Vunjo	lema1242 mamb1298 mara1391 mwik1238
11l romb1244 Rombo	keni1245 mash1266 mkuu1238 usse1238
11f west2852
12l mach1266 Machame	bosh1240 haii1242 masa1296 ngun1268 siha1242
12l rwaa1238 Rwa	kiha1242
10l gwen1239 Gweno
9f tait1249
10l saga1262 Sagalla	damb1244 gimb1238 kasi1253 kish1246 muga1242 teri1243
10l tait1250 Taita	bura1272 chaw1244 mbal1256 mbol1248 mwan1248 weru1238
8f nort3209
9f coas1317
10f miji1240
11f como1260
12l mwal1237 Mwali Comorian
12l ngaz1238 Ngazidja Comorian
12f shin1269
13l maor1244 Maore Comorian	maor1245 shin1266
13l ndzw1235 Ndzwani Comorian
11f miji1238
12f nort3232
13l chon1287 Chonyi-Dzihana-Kauma
13l duru1249 Duruma
13l giry1241 Giryama	chwa1242 jiba1245 kamb1298 kaum1238 nucl1390 raba1248 ribe1238
12f sout3204
13l digo1243 Digo
13l sege1246 Segeju
11l poko1261 Pokomo	gwan1243 kina1249 mala1474 nder1245 ndur1238 zuba1238
10f saba1282
11l ilwa1237 Ilwana
11l mwan1247 Mwani	kisa1262 nkoj1238 nsim1238 wibo1238
11f swah1254
12l chim1312 Chimwiini
12f momb1256
13l cong1236 Congo Swahili	itur1238 kata1266 kivu1238 lual1238
13l cutc1238 Cutchi-Swahili
13l swah1253 Swahili	amuu1238 baju1245 fund1238 mato1251 mgao1238 mrim1238 mvit1238 mwin1241 pate1246 pemb1239 sham1281 siuu1238 ungu1238
9f pare1274
10f pare1277
11l asut1235 Asu (Tanzania)
11l mbug1240 Mbugu	chak1245 chan1289
10l tave1240 Taveta
9f ruvu1235
10f east2756
11f cent2287
12l kami1256 Kami (Tanzania)
12f kutu1267
13l kutu1263 Kutu
13l zara1247 Zaramo
12l kwer1261 Kwere
11l doee1238 Doe
11l lugu1238 Luguru
10l kagu1239 Kagulu	mang1389 tumb1248
10f west2846
11l gogo1263 Gogo	nyam1274 nyau1243
11f seut1234
12f bond1249
13l bond1247 Bondei
13l sham1280 Shambala	koro1321 lush1257 mlal1234
12f zigu1243
13l ngul1246 Ngulu
13l zigu1244 Zigula-Mushungulu	mush1238 zigu1242
11f vidu1239
12l saga1256 Sagala	itum1246 kond1297 kwen1246 nkwi1238
12l vidu1238 Vidunda
8f sout3185
9f bena1273
10l bena1262 Bena (Tanzania)	bena1274 east2889 ihan1234 ikun1241 itam1234 itip1234 kana1293 liwe1234 lwan1234 maka1325 nort3399 sout3376 ujin1234 ukal1234 utal1238 uten1234 wang1302
10l hehe1240 Hehe
9f king1258
10l nucl1379 Kinga	maha1296
10l mago1246 Magoma
9f kisi1244
10l kisi1243 Kisi
10l pang1287 Pangwa	kimw1238
9f mand1475
10l mand1423 Manda-Matumba	mand1478 matu1257
10f ngon1269
11l moza1251 Mozambican Ngoni
11l tanz1241 Tanzanian Ngoni
9f wanj1243
10l sang1330 Sangu (Tanzania)
10l vwan1235 Vwanji
8f suku1274
9f nyam1286
10l kimb1242 Kimbu
10l kono1265 Konongo-Ruwila	kono1270 ruwi1234
10l nyam1276 Nyamwezi	mwer1249 nyan1306 taka1239
10l suku1261 Sukuma	gwee1241 kiya1238
9l sumb1240 Sumbwa
8f uncl1498
9f bend1261
10l bend1258 Bende
10l tong1320 Tongwe
7f nyat1247
8l isan1243 Isanzu
8l nila1242 Nilamba	iamb1238
8l nyat1246 Nyaturu	chah1242 giny1242 girw1238
7f rufi1235
8f rufi1236
9f mate1261
10l mate1258 Matengo
10l mpot1240 Mpoto
10f nden1251
11l nden1249 Ndendeule
11l ngin1244 Ngindo
9f matu1263
10l matu1259 Matumbi	kuch1248
10l nden1248 Ndengereko
9l mbun1248 Mbunga
9l ndwe1234 Ndwewe
9f unun9917
10l nind1242 Nindi
8f ruvu1234
9f mako1254
10l mako1251 Makonde	mara1389 mata1313 mavi1238 vado1243 vama1242 vamw1241 vamw1242
10l makw1236 Makwe	coas1292 inte1257
9f unun9916
10l mach1265 Machinga
9f yaoi1234
10l mwer1248 Mwera (Chimwera)
10l yaoo1241 Yao	chik1249 maka1302 mang1390 mass1261 tund1256
7f sabi1248
8f malu1252
9l bwil1245 Bwile
9f cent2321
10f bemb1256
11l aush1241 Aushi
11l bemb1257 Bemba (Zambia)	chis1242 kabe1244 lemb1262 lomo1240 luun1238 muku1240 ngom1266 ngum1254 nwes1238 town1238 twao1242 unga1253
10f bisa1262
11l lala1264 Lala-Bisa	ambo1248 bisa1264 lala1265 luan1259 swak1238 wuli1243
11l lamb1271 Lamba	lima1247 nucl1384
11l seba1247 Seba
9l taab1238 Taabwa	shil1264
8l nsen1242 Nsenga	kund1254 ngon1271 nucl1397
7f sout3387
8f nucl1826
9f dims1234
10f ngun1280
11f ngun1276
12f nucl1827
13f ngun1267
14f swat1244
15l swat1243 Swati	lala1263 nhla1239 sisw1234
15l nort2795 Zimbabwean Ndebele
14l xhos1239 Xhosa	bhac1238 bomv1238 cele1241 gaik1241 geal1238 hlub1242 mfen1238 mpon1251 mpon1252 ndla1238 rhat1239 them1241 xesi1238
14l zulu1248 Zulu	isin1240 mana1304 ngon1266 qwab1238 sout3270
13l sout2808 Sumayela Ndebele
12l phut1246 Phuthi
11f tson1250
12f chop1242
13l chop1243 Chopi	copi1238 kham1292 lamb1270 leng1257 ndon1251 tong1315
13l gito1238 Gitonga	gito1239 nyam1272 sewi1238
12f tswa1254
13f tson1251
14l rong1268 Ronga	kala1385 kond1296 putr1238
14l tson1249 Tsonga	bila1254 chan1318 gwam1246 hlav1238 jong1238 kand1297 lule1255 nhla1238 nkum1249 nwal1238 xong1238
13l tswa1255 Tswa	hlen1238 mand1422 ndxh1238 nhay1238 tshw1238
10f soth1248
11f nort3233
12l birw1238 Birwa
12f sepe1241
13l pedi1238 Pedi	dzwa1238 gana1272 kgag1238 khut1241 koni1259 kopa1247 lobe1242 mase1248 matl1257 paii1250 paip1242 phal1258 pula1264 tlok1241 tswe1238
13l tswa1237 Tswapong
11f west2997
12f cent2406
13f seso1234
14l lozi1239 Lozi
14l sout2807 Southern Sotho	phut1245 taun1249
13l tswa1253 Tswana	huru1238 kgat1238 kwen1245 lete1240 mele1248 ngwa1245 ngwa1246 rolo1241 tawa1269 thla1238 tlah1238 tlha1241 tlha1242
12l kgal1244 Kgalagadi	bala1304 keny1277 khak1249 koma1269 ngol1245 nucl1377 phal1259 rhit1238 shag1239 siwa1244 tjha1234
9l vend1245 Venda	guvh1238 ilaf1238 lemb1261 mand1421 mbed1238 phan1255 tavh1238
8f shon1250
9f core1255
10l ndau1241 Ndau	dand1239 dond1246 garw1238 nucl1378 shan1279 tong1316
10f plat1259
11f cent2310
12l shon1251 Shona	budy1238 duma1252 gova1253 gove1240 hara1259 hwes1238 jena1241 kach1283 kara1480 kore1281 kwaz1242 mbir1238 mhar1238 ngov1238 njan1239 nobv1238 nohw1238 nyon1242 nyub1238 pfun1238 shan1280 shaw1248 tand1251 tava1240 toko1242 tsun1243 zezu1238
12l tawa1270 Tawara	tawa1271 tawa1272
11l many1258 Manyika	boch1238 bunj1246 bvum1238 domb1245 guta1238 here1251 hung1277 jind1239 karo1295 nyam1273 nyat1245 unya1238
11l tewe1238 Tewe
9f kala1405
10l kala1384 Kalanga	ikal1242 lili1247 nyai1238 peri1257 tala1281
10l namb1291 Nambya
9f unun9914
10l dema1235 Dema
7f tumb1253
8f sena1271
9l kund1255 Chikunda
9f nyan1319
10l mwer1247 Mwera (Nyasa)
10l nyan1308 Nyanja	chew1246 mang1391 ngon1270 nucl1395 nyas1241 peta1244
9f sena1270
10l barw1243 Barwe
10l mala1475 Malawi Sena
10l nyun1248 Nyungwe
10l phim1238 Phimbi
10l nucl1396 Sena	bang1351 caia1239 gomb1249 goro1256 podz1238 ruee1238 sang1332
8f tumb1252
9l tong1321 Tonga (Nyasa)
9l tumb1250 Tumbuka	chik1250 chip1260 chit1282 fili1243 fung1246 hewe1238 kand1299 neny1238 ngon1272 ntha1238 poka1241 seng1277 weny1238 yomb1245
6f mbam1254
7l bube1242 Bube	nort2804 sout2819 sout2820
7f mbam1252
8l nuba1241 Nubaca	baca1249 kele1266 nibi1234
8f nucl1802
9f bati1255
10l bati1251 Bati (Cameroon)
10f mbur1240
11l mbul1262 Mbule
11f nucl1746
12f mmal1234
13f elip1240
14l elip1238 Elip	nuka1243 nula1234 nuya1234
14l nugu1242 Nugunu (Cameroon)	nort2808 sout2825
13l mmaa1238 Mmaala
12l yang1293 Nuasue
9f sana1299
10f sana1278
11l leti1245 Leti (Cameroon)
11l tuki1240 Tuki	bund1254 cang1247 komb1269 mbel1241 mber1258 ngor1242 toce1238 tonj1244 tsin1239
10f west2826
11f mand1474
12l noma1260 Nomaande	nome1234 nony1234 nuce1234
12l nyok1243 Nyokon
12l tune1261 Tunen	elin1239 itun1238 loga1243 mese1243 ndog1249 ndok1257 ndok1258
11l tuot1238 Tuotomb
11l yamb1252 Yambeta	nede1244 nigi1240
5f tivo1239
6f cent2261
7f cent2267
8l icev1238 Iceve-Maci	iche1238 olit1238
8f tive1237
9l evan1238 Evant
9f tivi1234
10l iyiv1238 Iyive
10l otan1238 Otank
10l tivv1240 Tiv	icon1234 ipus1234 kpar1234 kyur1234 mase1251 nong1248 shit1243 tong1331 tula1255 ugon1240 ukum1234
7f cent2268
8l caka1240 Caka	assa1268 bata1286
8l eman1238 Eman	aman1262 amay1238
8l ipul1238 Ipulo-Olulu	eton1254 olul1247 tint1242
6l esim1238 Esimbi
6l mesa1245 Mesaka	bato1246
6f nort3192
7l abon1238 Abon
7l ambo1249 Ambo
7l batu1255 Batu	aman1261 kami1257
7l bita1251 Bitare
5f wide1239
6l ambe1247 Ambele
6l befa1241 Menchum	bang1355 befa1242 mode1249 mode1269 nucl1410 oban1245 okom1242 usha1238
6f narr1282
7f mbam1249
8f nkam1238
9l dzod1238 Dzodinka
9l limb1268 Limbum	tang1345 watt1238 wiye1238
9l mbee1250 Mbe'
9f mfum1239
10f cent2313
11l cent2312 Central Mfumte
11l mfum1238 Southern Mfumte	bang1357 juii1238 koff1238 komm1247 luss1238 mana1290 mbah1238 mbal1258 mbat1250 mbib1238
10l kwaj1242 Kwaja-Ndaktup	bitu1241 kwaj1243 ncha1238 ndak1242
9l yamb1251 Yamba	kwak1267 mfee1238 nkot1238 ntem1238 nton1238
8f sout3350
9f bami1239
10f east2862
11l fefe1239 Fe'fe'	caaa1238 cent2037 faaa1239 lafi1238 mkwe1238 neee1239 ngam1266 njee1238 nkaa1238 nort2806 ntii1238 tung1287
11l ghom1247 Ghomálá'	bale1252 bame1261 bans1248 ghom1248 ghom1249 ghom1250 ngem1253
11l kwaa1265 Kwa'	mbya1238 nucl1412
11l medu1238 Medumba	bato1244
11l ndan1241 Nda'nda'	bato1245 unga1254
10f west2958
11f bamb1272
12l ngie1241 Ngiemboon	bala1305 bamo1240 batc1238
12l ngwe1238 Ngwe
12l yemb1246 Yemba	bafo1236 bale1257 balo1265 bame1268 foko1234 fomb1234 fond1239 fong1245 fong1246 font1234 fore1267 foss1234 fote1234 fote1235 foto1234 mmok1234 nucl1411 sout3351
11l meng1264 Mengaka	baga1277 bame1263
11l ngom1272 Ngomba	babe1238 bame1264 bame1265 bame1266 bame1267
11l ngom1271 Ngombale	baba1265 bame1262
9f mbam1253
10l baba1264 Baba
10l bafa1249 Bafanji
10l bamb1265 Bambalang
10l bamu1253 Bamun
10l bang1356 Bangolan
10l mung1266 Mungaka	bali1269 ndee1241 tiii1240
10f nunm1234
11l bama1251 Bamali
11l bame1260 Bamenyam
11l bamu1254 Bamukumbit
11l ndze1235 Ndzerem
9f ngem1254
10l awin1248 Awing
10l beba1238 Beba
10f mank1258
11l bafu1246 Bafut	bufe1238 cour1234 nucl1413 roya1234
11l bamb1266 Bambili-Bambui	bamb1267 bamb1268
11l mend1261 Mendankwe-Nkwen	mend1262 nkwe1238
11l ngem1255 Ngemba	alat1245 anya1246 baga1278 mank1253 mbre1246 mbut1238 mund1341 njon1238 shom1246 song1306
10l piny1238 Pinyin
10f uncl1529
11l kpat1246 Kpati
7f momo1242
8f mund1338
9l mund1327 Mundani	bamu1255 bang1358 bant1284 bech1238 besa1242 fole1238 igua1238 nkoo1238
9l njen1238 Njen
8f ngie1243
9l ngie1242 Ngie	meng1265
9l ngos1238 Ngoshie
8l ngwo1241 Ngwo	bako1252 bany1245 basa1285 ikwe1241 kond1300 nucl1414 okor1250 zang1251
8f widi1234
9l meta1238 Meta'	mene1239 mogh1246
9l ngam1267 Ngamambo
7l ndem1249 Ndemli
7f ring1243
8f cent2385
9f cent2275
10l baba1266 Babanki
10f komk1239
11l komc1235 Kom (Cameroon)	mbiz1238
11l mbes1239 Mbessa
11l okuu1243 Oku
10l kung1260 Kung
10f mmen1239
11l bumm1238 Bum
11l mmen1238 Mmen	chaa1238 fung1247 nyos1238
9f west2835
10f aghe1240
11f aghe1241
12l aghe1239 Aghem
12l wehh1238 Weh
11l isum1240 Isu (Menchum Division)
11l zhoa1238 Zhoa
10l kukk1239 Kuk
10l laim1240 Laimbue
8l lamn1239 Lamnso'	ngka1238 nsoo1234
8f sout2822
9f babu1241
10l kens1251 Kenswei Nsei
10l veng1238 Vengo
9l bamu1256 Bamunka
9l wush1238 Wushi
7f sout3181
8l balo1264 Balo
8l busa1251 Busam
8l mant1267 Manta
8f menk1239
9l aton1242 Atong
9l menk1238 Menka
8l osat1238 Osatu
7f unun9913
8l viti1241 Viti
5f yemn1234
6l mbuu1238 Ajumbu
6l fang1248 Fang (Cameroon)
6f jiii1234
7l buuu1246 Buu
7l mund1328 Mundabli-Mufu	mufu1234 mund1340
6l kosh1246 Koshin
6l abar1238 Mungbam	abar1239 biya1235 miss1255 mung1275 munk1244 ngun1279
4f unun9931
5l famm1241 Fam
3f benu1248
4l eloy1241 Ajiri	mbam1247 mbec1238 mbej1238
4f alum1249
5f alum1250
6f alum1251
7l akpo1243 Akpondu
7l alum1246 Arum	alum1247 tesu1244
6f hash1239
7l hash1238 Hasha
7l samb1307 Sambe
6l toro1249 Toro
5f jili1242
6f eggo1240
7l akee1238 Akye
7l eggo1239 Eggon
6f jili1243
7l liji1238 Lijili
7l tanj1247 Rjili
4f benu1249
5l cara1270 Cara
5f sout3163
6l irig1241 Irigwe
6f nucl1795
7f izer1242
8l cenn1238 Cen
8l fira1238 Firan
8l gana1270 Ganang
8l izer1241 Izere
7f kata1275
8l jjuu1238 Jju
8l tyap1238 Tyap	atak1251 kach1281 kafa1241 kago1246 kata1265 shol1241
4f iten1244
5l bero1242 Berom	bach1243 cenn1239 duro1238 fanf1238 gyel1241 hoss1238 ninc1234 nucl1809
5l eten1239 Eten
4l ahwa1235 Ndunic
4f nort3169
5l ikug1238 Iku-Gora-Ankwa
5f nucl1832
6l doka1242 Ejuele
6l ikul1238 Ikulu
6l kada1284 Kadara	irii1238 kach1282 kaju1238 minn1249
6f kutu1268
7l idon1238 Idon
7l kutu1262 Kuturmi
4f sout2800
5l boru1244 Bo-Rukul	booo1255 ruku1239
5f horo1248
6l fyam1238 Fyam
6l horo1245 Horom
4f taro1265
5f biji1252
6f vagh1247
7l yaaa1242 Tiyaa
7f vagh1250
8l biji1246 Bijim	dukl1234 gamb1262 lege1240
8l vagh1248 Kadung
6l shal1242 Shall-Zwall	shal1238 zwal1238
6l surr1238 Sur
5f yang1302
6f taro1266
7l peee1238 Pye
7l taro1263 Tarok	igya1238 itar1241 itar1242 izin1238 sely1241
6l yang1290 Yangkam
4f west2801
5f ninz1247
6l anin1242 Aninka
6l ayuu1242 Ayu
6l buuu1244 Bu	nink1238 nucl1374
6f kanu1282
7l kani1277 Kaningdon-Nindem	kani1278 nind1241
7l kanu1277 Kanufi
6l numa1252 Numana	gban1261 jand1249 ning1271 numb1246
6l nung1292 Nungu	gudi1238 rind1238
6f ruku1240
7l chee1238 Che
7f mada1301
8l mada1282 Mada (Nigeria)	akwa1249 anch1240 anja1239 buha1234 gbug1239 ning1282 nunk1238 rija1234 shug1256 ungw1234
8l ninz1246 Ninzo
5f nort3184
6f gyon1234
7l kago1247 Kagoma
7l kama1358 Kamantan
6f hyam1246
7l hyam1245 Hyam	hyam1247 kwye1234 saik1234
7l kurm1245 Kurmin Dangana
7l cori1240 Kyoli
7l sham1277 Shamang
7f zhir1241
8l shan1278 Shang
8l zhir1238 Zhire
6f koro1301
7f duya1234
8l idun1241 Dũya
8l gwar1240 Gwara
7l yesk1239 Nyankpa	bede1242 buzi1238 gbom1234 jung1242 pand1263 tatt1243
7f tino1236
8l ashe1269 Ashe
8l begb1241 Begbere-Ejar	ejar1238 koro1302 koro1303
5f uncl1532
6l koro1323 Koro Nulu
4f yuku1244
5f akum1239
6l akum1238 Akum
6f beez1239
7l baaz1234 Baazem
7l beez1238 Beezen
5f bete1266
6l bete1261 Bete (Yukubenic)
6l lufu1237 Lufu
5l kapy1238 Kapya
5f unun9911
6l afud1235 Afudu
5l yuku1243 Yukuben
3f defo1239
4l arig1246 Arigidi	afaa1238 ajee1238 arig1247 erus1238 esee1246 igas1238 ogee1238 ojoo1238 oyin1238 udoo1238 uroo1240
4f ayer1244
5l ayer1245 Ayere
5l ahan1244 Àhàn
4f yoru1244
5f edek1238
6f edea1234
7f east2738
8l edec1238 Ede Cabe
8f sout3186
9l edei1245 Ede Ije
9l eden1244 Ede Nago
9f nucl1747
10f lucu1239
11l lucu1238 Lucumi
11l yoru1245 Yoruba	akon1238 awor1241 awor1242 bunu1266 egba1238 ekit1244 gbed1241 igbo1255 ijeb1238 ijes1238 ikal1241 ilaa1245 ilaj1238 iwor1239 jumu1239 nort3426 ondo1239 onko1235 owee1241 oyoo1238 wooo1238 yagb1238
10l uluk1257 Ulukwumi
7l moko1243 Mokole
7f west2827
8l kura1248 Kura Ede Nago
8f sout3187
9l edei1246 Ede Ica	icaa1240 ilod1238
9l edei1244 Ede Idaca
9l ifee1241 Ifè	dadj1238 djam1257 tsch1248
9l mani1294 Manigri-Kambolé Ede Nago
6l isek1239 Isekiri
5l igal1242 Igala	ankp1238 anyu1238 ebuu1238 ibaj1238 idah1238 ifee1242 ogug1241
3f delt1251
4f cent2028
5f abua1243
6l abua1244 Abua	cent2029 emug1238 okpe1247 otap1238
6l obul1239 Obulom-Ochichi	obul1238 ochi1235
6l odua1238 Odual	adib1240 arug1238
5f kugb1242
6l kugb1241 Kugbo
6l ogbi1239 Ogbia	agho1238 anya1245 oloi1238
5l ogbr1243 Ogbronuagum
5f uncl1542
6l abur1244 Abureni
6l ogbo1242 Ogbogolo
4f obol1242
5f nucl1838
6f cent2253
7l efai1241 Efai
7f efik1244
8f okop1234
9l anaa1238 Anaang	abak1242 ikot1238 ukan1238
9f efik1246
10l efik1245 Efik
10l ibib1240 Ibibio	cent2030 enyo1238 itak1238 nsit1238
8l ukwa1238 Ukwa
8f uncl1543
9l ekii1241 Eki
9l ider1238 Idere
7f ekit1245
8l ekit1246 Ekit
8l eteb1238 Etebi
7f ibin1242
8l ibin1241 Ibino
8l ikoo1245 Iko
7f ibuo1241
8f ibuo1243
9f ibuo1244
10l ibuo1242 Ibuoro
10l itum1245 Itu Mbon Uzo
9l nkar1238 Nkari
8l itoo1242 Ito
6l usag1244 Usaghade
6f west3012
7l ilue1241 Ilue
7l okob1241 Okobo
7f oroi1234
8f ebug1242
9l ebug1241 Ebughu
9l oroo1241 Oro
8f enwa1244
9l enwa1245 Enwan (Akwa Ibom State)
9l udaa1238 Uda
5l obol1243 Obolo	atab1238 ibot1241 ngoo1241 okor1249 unye1238
4f ogon1240
5f east2401
6l goka1239 Gokana	bodo1271 bomu1248 dere1242 kiba1244
6f taik1252
7l khan1278 Khana	babb1238 boue1238 kenk1238 nork1238 nyok1242 yegh1238
7l teee1242 Tee
5f west2469
6l baan1241 Baan	kaba1279 kesa1243
6l elem1253 Eleme
4f uppe1418
5f agoi1245
6l doko1243 Deko-Dusanga
6l bakp1238 Iyongiyong
6l agoi1246 Robambami	agoi1247 ikoo1244
5f cent2027
6f east2400
7f loko1252
8l loka1252 Lokaa	nkpa1238 ugep1238
8f lubi1239
9l lubi1238 Lubila
9l nkuk1238 Nkukoli
7f mbem1251
8l cros1244 Cross River Mbembe	adun1238 apia1246 ekam1238 ofer1238 ofom1238 ofon1238 okom1241 osop1238
8f legb1241
9l legb1242 Legbo
9f leny1239
10l leny1238 Lenyima
10l leyi1238 Leyigha
7l olul1245 Olulumo-Ikom	ikom1244 okun1240 olul1246
6f nort2790
7f kori1259
8f kuke1241
9l kuke1242 Kukele	itee1238 mtez1238 ugba1238
9l uzek1238 Uzekwe
8l orin1239 Oring	okpo1243 ufia1239 ufio1238
7f ubag1244
8f kohu1243
9l agwa1247 Agwagwune	abay1238 abin1242 adim1238 erei1238 eton1252 nucl1375 orum1242
9l kohu1244 Kohumono
9l umon1238 Umon
8l ubag1245 Ubaghara	biak1246 eton1251 ikun1240 ugbe1238 utum1238
5f kion1241
6l kion1242 Kiong
6l koro1304 Korop
5l ukpe1249 Ukpet-Ehom	ehom1238 ukpe1250
3f ebir1244
4l ebir1243 Ebira	igar1238 koto1250 oken1238
4f nupe1252
5f gbag1256
6l gbag1258 Gbagyi	diko1242 kadu1255 karu1253 kuta1242 louo1238 ngen1253 tawa1273 vwez1238
6l gbar1246 Gbari	bota1238 gaye1238 gbag1257 izem1238 jezh1238 kong1290 kwal1255 kwan1277 paik1238 wahe1238
5f nupo1239
6l asun1235 Asu (Nigeria)
6f dibo1249
7f dibo1250
8l dibo1247 Dibo
8f kami1263
9l gupa1248 Gupa
9l kami1258 Kami (Nigeria)
7l kaka1264 Kakanda	budo1240 gban1262
7l kupa1238 Kupa
6l koro1324 Koro Zuba
6l nupe1254 Nupe-Nupe-Tako	nupe1255 nupe1256
3l gade1242 Gade
3f idom1262
4f etul1244
5f etul1246
6l etul1245 Etulo
6f nucl1732
7l alag1242 Alago	agwa1246 assa1267 doma1261 kean1238
7f idom1263
8l agat1236 Agatu
8l idom1241 Idoma	idom1259 idom1260 idom1261 okpo1242
7l yala1263 Yala	nkum1247 nkum1248 yala1264
5l iged1239 Igede	gabu1246 itoo1241 ojuu1238 work1238
4f yaty1238
5l akpa1238 Akpa
5l yace1238 Yace	alif1238 ijie1238
3f igbo1258
4l ekpe1253 Ekpeye	akoo1249 igbu1241 ubye1238 upat1238
4f igbo1259
5f cent2417
6l nucl1417 Igbo	afik1238 anio1238 bonn1242 eche1239 egbe1246 mbai1248 ngwa1247 nsaa1238 nsuk1238 ogut1238 ohuh1238 okaa1243 onit1238 orlu1238 ower1238 umua1240 unwa1238
6l ikaa1238 Ika
6l izie1238 Izi-Ezaa-Ikwo-Mgbo	ezaa1238 ikwo1238 izii1239 mgbo1238
6l ukwu1241 Ukwuani-Aboh-Ndoni	aboo1242 ndon1255 ukwu1242
5l ikwe1242 Ikwere	akpo1242 aluu1242 apan1242 egbe1245 elel1238 emow1238 ibaa1240 igwu1238 ipoo1238 isio1238 ndel1238 obio1238 ogba1242 omag1246 omer1238 omud1238 rumu1242 ubim1238
5l ogba1241 Ogbah	egni1238 igbu1242
3f juku1257
4f cent2241
5f juku1258
6f juku1259
7f jibu1240
8f jibu1241
9l jibu1239 Jibu	gala1254 garb1238 gaya1240
9l juku1254 Jukun Takum	dong1292 taku1256
8l waph1238 Wãpha
7f koro1322
8l jana1236 Jan-Awei
8f kona1244
9l hone1235 Hõne	gwan1242 pind1243
9l jiba1237 Jiba
8l wapa1235 Wapan	nyif1234 wuka1238
6l tigo1236 Tigon Mbembe	ashu1243 enee1238 kpor1238 nama1263 nzar1241
6f wurb1240
7l wann1241 Wannu
7f wurb1239
8l como1258 Como Karim
8l jiru1238 Jiru
8l shoo1247 Shoo-Minda-Nye	lauj1239 mind1254 nyee1238 shoo1248
5f kpan1245
6l etky1238 Etkywan
6l kpan1246 Kpan	apaa1238 biss1247 dong1291 east2861 ereg1239 kent1256 kumb1270 kumb1279 taku1255 west2957
4l kute1248 Kutep	fiky1238 jenu1240 kent1257 kuna1266 liss1238
3f kain1275
4f cent2242
5f basa1288
6f basa1279
7l basa1282 Basa (Nigeria)
7f kont1247
8l basa1281 Basa-Gurmana
8f gumn1234
9l basa1280 Basa-Gumna
9l bass1259 Bassa-Kontagora
6f east2404
7f josa1234
8l amoo1242 Amo
8f kaur1268
9l bina1270 Bina (Nigeria)
9l gbir1241 Gbiri-Niragu	gbir1242 nira1238
9l kinu1239 Kinuku
9l kiza1239 Kizamani
9l kono1264 Kono (Nigeria)
9l kura1249 Kurama
9f vori1234
10l rish1234 Rishiwa
10l suru1258 Vori
8f nort3210
9f lame1269
10l gyem1238 Gyem
10l shau1238 Shau
9l lere1241 Lere	gana1271 siii1238 taka1263
9f ning1277
10l gamo1241 Gamo-Ningi	gamo1242 ning1272
10l kudu1241 Kudu-Camo	camo1250 kudu1242
9f nort3215
10f boze1240
11l jere1244 Jere	buji1242 gusu1242 nucl1376 ribi1243
11l pana1298 Panawa
10f chok1248
11l izor1238 Izora
11f lemo1244
12l lemo1242 Lemoro
12l sang1329 Sanga (Nigeria)	buji1243
10l igut1238 Iguta
10l janj1240 Janji
10l tunz1235 Tunzu
9l shen1251 Sheni-Ziriya	shen1250 ziri1239
7f piti1242
8l atsa1241 Atsam
8l piti1243 Piti	riba1246
5f kamb1317
6l cici1237 Cicipu	cepp1238
6f kamb1319
7f east2739
8l baan1242 Baangi
8l tsis1238 Salka-Tsishingini	ibet1238
8l tsuv1239 Tsuvadi
7f west2828
8l tsik1238 Tsikimba	agau1239 ashe1270
8l cish1238 Western-Kambari-Cishingini	rofi1238
5f duka1247
6f clel1239
7l clel1238 C'lela	adom1238 daba1244 lila1245 riba1245
7l dama1268 Damakawa
6f duka1250
7l huns1239 Hun-Saare	east2402 west2471
7f main1281
8l gwam1244 Gwamhi-Wuri	gwam1245 wuri1238
8l kagf1238 Ut-Main	ferr1242 jiir1238 kagg1238 koor1238 kurr1244 rorr1238 usss1238 zuks1238
5f shir1273
6f kamu1261
7l hung1276 Hungworo
7f kamu1262
8f rogo1239
9l rogo1238 Rogo
9f saga1266
10l east2403 Eastern Acipa	boro1275
10l sham1278 Shama-Sambuga	samb1308 sham1243
8l cind1241 Yara	cind1242 regi1238 tiya1238
6f shir1275
7l bauc1238 Bauchi	mada1283 supa1245 waya1265
7l fung1245 Fungwa
7l gurm1246 Gurmana
7l pong1250 Pongu	akwa1247 aseb1238 aweg1238 azhi1238 cage1238 cama1248 cans1238 caun1238 ubwe1238
4f kain1276
5l resh1242 Reshe
5f uppe1457
6l laru1238 Laru (Nigeria)
6f oler1234
7l cuba1236 Cuba
7l lopa1238 Lopa
3l okoe1238 Oko-Eni-Osayen	enii1238 okoo1245 osay1238
3l ukaa1243 Ukaan	auga1239 ishe1239 kaku1240
3f unun9910
4l bais1242 Baissa Fali
4l tita1240 Tita
2l egaa1242 Ega
2f kwav1236
3f gada1257
4l adan1247 Adangme	adaa1238 gbug1238 krob1243 ning1270 osuu1238 shai1238
4l gaaa1244 Ga
3f gbee1241
4l ajab1235 Aja (Benin)	dogb1238 hwee1238 sikp1238 tado1245
4f east2711
5f east2845
6l east2390 Eastern Xwla Gbe
6l tofi1235 Tofin Gbe	ajra1238 asen1243 seto1242 toli1243
5f fong1244
6l cigb1235 Ci Gbe
6l defi1235 Defi Gbe
6l fonn1241 Fon	agbo1241 aroh1238 kpas1241
6l gunn1250 Gun
6l maxi1236 Maxi Gbe
6l weme1239 Weme Gbe
6l wudu1238 Wudu	alad1239 gbek1244
5f west2934
6l ayiz1245 Ayizo Gbe	ayiz1246 ayiz1247 ayiz1248 kada1283
6l gbes1238 Gbesi Gbe	gbes1239 gbok1238
6l kota1272 Kotafon Gbe
6l saxw1241 Saxwe Gbe	daxe1238 saxw1242 seee1238
6l west2456 Western Xwla Gbe
6l xwel1235 Xwela Gbe
4f west2802
5f ewei1234
6l adan1248 Adangbe
6l agun1238 Aguna
6l ewee1241 Ewe	adan1249 aguu1242 angl1262 aven1238 beee1241 gbin1238 hooo1250 kpel1251 nort3331 togo1251 vlin1238
5l genn1243 Gen	agoi1244 anex1238 glij1238 nucl1353
5f kpes1239
6l kpes1238 Kpessi
6l waci1239 Waci Gbe	vooo1238 waci1240 wanc1240 wund1239
3f kato1245
4f avat1243
5l avat1244 Avatime
5f nyan1316
6l nyan1302 Nyangbo
6l tafi1243 Tafi
4f kebu1246
5l akeb1238 Akebu
5l anim1239 Animere
4f kpos1239
5l igoo1238 Igo
5l ikpo1238 Ikposo	amou1238 ikpo1239 iwii1238 liti1241 logb1246 umaa1241
5l tuwu1238 Tuwuli
3f nato1234
4f basi1245
5l adel1244 Adele	lowe1404 uppe1417
5l anii1245 Anii	akpe1247 anan1238 bala1303 giko1238 gile1238 gise1241 gise1242
4l boro1283 Boro
4l logb1245 Ikpana
4f lele1262
5f lele1263
6l lele1264 Lelemi
6l siwu1238 Siwu	akpa1243 lolo1260
5f likp1239
6l sekp1241 Sekpele	nucl1348 sekw1241
6l sele1249 Selee
3f nyoa1234
4f agne1238
5l abid1235 Abidji	enye1238 ogbr1242
5l abee1242 Abé	abbe1238 koss1238 mori1266 tiof1238
5l adio1239 Adioukrou
4l atti1239 Attié	bodi1251 keti1245 nain1239
4f avik1242
5l alla1248 Alladian
5l avik1243 Avikam
4f poto1254
5f poto1250
6l ebri1238 Ebrié
6l mbat1247 Mbato
5f tano1248
6f cent2262
7f akan1251
8l abro1238 Abron
8l akan1250 Akan	agon1238 ahaf1238 akua1239 akye1239 asan1239 asen1242 dank1238 fant1241 kwaw1238 twii1234
8l wasa1244 Wasa	amen1242 fian1238
7f biaa1238
8f nort2767
9l anuf1239 Anufo
9f anyi1246
10l anyi1245 Anyin	abee1243 alan1248 anoo1238 aowi1238 bara1359 bini1245 bona1251 djua1238 inde1240 moro1280 sanv1241
10l anyi1244 Anyin Morofo
9l baou1238 Baoulé
9l sehw1238 Sehwi
8f sout2779
9l ahan1243 Ahanta
9f jwir1243
10l jwir1241 Jwira-Pepesa	jwir1242 pepe1238
10l nzim1238 Nzima	eval1238
6f guan1278
7f nort3204
8f gonj1242
9l domp1238 Dompo
9l gonj1241 Gonja	chor1271 nucl1350
8f nkon1245
9l nkam1239 Nkami
9l nkon1248 Nkonya
8l nter1234 Nterato
8f otin1234
9f moun1254
10f giky1239
11f giky1241
12l food1238 Foodo
12l giky1238 Gikyode
11l giny1241 Ginyanga
10l nawu1242 Nawuri
9f rive1262
10f chum1265
11l chum1261 Chumburung	nort2769 sout2780 yeji1238
11l tchu1241 Tchumbuli	cobe1238 nucl1349
10l kpla1238 Kplang
10l krac1238 Krache
10f nchu1239
11l dwan1238 Dwang	beky1238 keny1276 wias1238
11l nchu1238 Nchumbulu
7f sout2781
8l awut1241 Awutu	efut1241 nucl1351 seny1238
8f hill1256
9f guac1241
10l cher1271 Cherepon
10l guaa1238 Gua	anuu1242 boso1244
9l lart1238 Larteh
6l krob1245 Krobu
6f west2816
7l abur1243 Abure
7l beti1248 Beti (Côte d'Ivoire)
2f nort3149
3f buak1234
4f adam1257
5f goul1243
6f uncl1499
7l bolg1251 Bolgo	bolg1252 bolg1253
7l koke1240 Koke
6f goul1244
7l bong1282 Bon Gula
7f zank1234
8f kula1285
9l fani1244 Fania	nort2772 sout2783
9l gula1265 Gula Iro	kori1258 pato1242 pong1244 tiaa1238 tiit1238
8l zang1249 Zan Gula	chin1481 zann1246
5f buan1246
6f bual1236
7f buai1235
8l buaa1245 Bua
8l kawa1291 Kawaway
7l niel1243 Niellim	niou1238 nucl1358 tchi1244
6l tuni1251 Tunia	peri1256 tuny1239
6f uncl1505
7l noyy1238 Noy
4l dayy1236 Day	bang1342 boun1242 ngal1295 taka1262
4f kimb1240
5l besm1235 Besme
5l goun1238 Goundo
5l kimm1246 Kim	gara1263 gere1238 kolo1263 koso1244
3f came1255
4l kwaa1262 Baa	gyak1238 nucl1372
4f bena1258
5f bena1259
6l lala1261 Lala-Roba	ebod1238 lala1262 roba1240
6f yung1254
7l bena1260 Bena (Nigeria)
7l voro1240 Voro
5l kaan1247 Kaan
5l mboi1246 Mboi	bang1349 hand1239 nucl1373
4f bikw1235
5f nort3378
6f bura1270
7l bura1271 Burak
7l looo1238 Loo
6f makt1234
7l makn1235 Mak (Nigeria)	pany1242 zooo1239
7l magh1238 Mághdì
5f sout3355
6f bamb1263
7l kyak1243 Kyak
7l leel1242 Leelau
7l mooo1239 Moo
6f jenn1241
7f doso1240
8l dzaa1238 Dza	jaul1239 kaig1239 lare1247
8l ming1254 Mingang Doso
7l thaa1239 Tha
4f samb1322
5f mumu1249
6l kuga1239 Gengle-Kugama
6l kumb1238 Kumba
6f mumu1250
7l nucl1240 Mumuye	gnoo1238 gola1256 gong1252 jali1243 jeng1242 kasa1249 kpug1234 kugo1238 kwaj1241 lank1241 mang1386 meek1238 monk1234 nort3407 nyaa1241 saaw1242 sagb1238 shaa1243 sout3386 yaaa1241 yako1251 yoro1242 zinn1239
7l pang1286 Pangseng	jega1239 komo1259 nucl1356
7l rang1269 Rang
6f yand1260
7f bali1284
8l bali1245 Bali (Nigeria)
8l kpas1242 Kpasam
8l yott1234 Yotti
7f waka1284
8l teme1252 Teme
8f waka1285
9l waka1275 Waka
9l yend1241 Yendang	kuse1238 poli1239 yofo1238
5f samb1323
6f nort3259
7l doya1240 Doyayo	mark1254 sout3345 teer1238
7f vere1249
8f koma1268
9l gimm1241 Gimme	baan1243 gemm1234 gomm1238
9l gimn1238 Gimnime	gind1234 gomn1238 riti1238
8f vere1250
9l koma1266 Koma Ndera	bang1340 gbai1234 koma1267 kuun1237 leel1241 liuu1238 nder1244 nucl1354 yeru1241 zanu1238
9l momj1237 Mom Jango	jang1258 jang1259 nucl1355
9l nort3260 Northern Alantika Vere	eili1234 kobo1255 niss1234
9l vere1252 Vere Kaadam	momi1241 momi1243 vokb1234 womm1234
6f sout3238
7f diic1235
8l diii1241 Dii	boow1238 goom1239 home1245 mamb1293 mamn1243 ngba1279 nyok1241 sagz1238 vaaz1238
8l dugu1248 Dugun	naan1239 saan1245
8l duup1238 Duupa
7l long1387 Longto
7l peer1241 Peere	danm1238 peer1242 zong1242
7f leko1246
8l kolb1240 Kolbila
8f samb1324
9f pere1234
10l nyon1241 Nyong
10l womn1235 Wom (Nigeria)
9l samb1305 Samba Leko	bang1341 cham1337 deen1238 nucl1357 samb1306 samp1250
6f unun9905
7l nimb1256 Nimbari
5f uncl1524
6l duli1241 Duli-Gewe
4f mbum1257
5f cent2020
6f kara1477
7l kara1478 Karang	mayo1279 mbam1255 ngom1264 nucl1359
7f kare1351
8l kare1338 Kare (Central African Republic)	kari1305 tale1239
8l pana1293 Pana (Central African Republic)	gong1240 mann1247 pana1294 pond1249
7l nzak1246 Nzakambay	nucl1360 zoli1238
6l kuoo1238 Kuo	bour1249 paok1236
5l mbum1254 Mbum	gbet1241 mber1254 mbou1244
5f nort2773
6f dama1266
7l dama1267 Dama (Cameroon)
7l ndai1238 Ndai
6f tupu1245
7l mamb1294 Mambai
7f mund1324
8l mono1269 Mono (Cameroon)
8l mund1325 Mundang	gela1262 imba1239 kizi1242 torr1258
8l pamm1242 Pam (Cameroon)
7l tupu1244 Tupuri	bang1343 bang1344 faal1238 podo1242
5f unun9907
6l tooo1238 To
4f uban1244
5f band1341
6l golo1234 Golo
6f nucl1797
7f cent2021
8l band1348 Banda-Yangere
8f cent2022
9l band1344 Banda-Bambari	gben1241 joto1238 lind1246 ndok1253 ngap1238
9l band1343 Banda-Banda	bere1248 buru1297 gbag1255 gbam1238 govo1238 haii1241 kaaa1238 mbii1238 ndii1240 ngal1297 ngol1244 nucl1365 vidi1238 wund1238
9l band1342 Banda-Mbrès	buka1254 mbre1245 moru1251 saba1261 wada1260
9l band1345 Banda-Ndélé	band1346 band1347 jung1239 ngao1244 ngba1288 tang1341
9f mids1242
10l gobu1238 Gobu
10l kpag1238 Kpagua
10l mids1243 Mid-Southern Banda	bong1283 dukp1238 wasa1245 yakp1238
10l mono1270 Mono (Democratic Republic of Congo)	bili1251 buba1239 gala1253 kaga1253 mpak1240
10l ngun1266 Ngundu
9l togb1241 Togbo-Vara Banda	togb1242 vara1239
7l mban1263 Mbandja	gbad1235 kala1382
7f sout2786
8l lang1318 Langbashe
8l sout2787 South Central Banda	lang1317 ngbu1242
7l ngbu1241 Ngbundu
7l west2458 West Central Banda	dakp1243 gbag1254 gbii1241 vita1238 wojo1239
5f mbai1246
6l made1252 Ma (Democratic Republic of Congo)
6f ndun1247
7l dong1290 Dongo
7f ndun1248
8l mbaa1245 Mba
8l ndun1249 Ndunga
5f ngba1292
6f east2391
7f mayo1260
8l bang1345 Bangba	kopa1246 tora1258
8l mayo1261 Mayogo	madi1258 madi1259
7l mund1326 Mündü	shat1243
6f west2836
7f baka1271
8f baka1278
9l baka1272 Baka (Cameroon)
9l ganz1247 Ganzi
8l gund1247 Gundi
8l lima1246 Limassa
7f rive1263
8f bwak1244
9l gili1241 Gilima
9l ngba1284 Ngbaka Ma'bo
8l gban1258 Gbanziri-Boraka
8f monz1253
9f kpal1242
10l kpal1241 Kpala
10l yang1289 Yango
9l monz1249 Monzombo
5f ngba1290
6l mong1345 Mongoba-Kazibati
6f ngba1280
7l gbay1278 Gbayi
7f nucl1737
8l dend1242 Dendi (Central African Republic)
8l mban1262 Mbangi
8l nort2774 Northern Ngbandi
8f sang1327
9l rive1257 Riverain Sango
9l sang1328 Sango
8l sout2784 Southern Ngbandi
8l yako1252 Yakoma
5f sere1262
6f fero1243
7l fero1244 Feroge
7l mang1387 Mangayat
6f sere1266
7f indr1246
8l indr1247 Indri
8l togo1252 Togoyo
7f sere1263
8f baiv1238
9l baii1251 Bai
9l bela1255 Belanda Viri
8f ndog1247
9l ndog1248 Ndogo
9f tagb1264
10l sere1264 Sere
10l tagb1255 Tagbu
5f zand1246
6f bara1360
7l bara1361 Barambu
7l ngal1296 Ngala-Santandrea
7l pamb1243 Pambia
6f zand1247
7l geme1244 Geme	geme1245 geme1246
7l nzak1247 Nzakara
7l zand1248 Zande	dioo1238 maka1301
4f unun9906
5l oblo1238 Oblo
3f gbay1279
4f gbay1282
5f boko1260
6l boko1261 Bokoto	bokp1240 gbay1285 nucl1364
6f gbey1243
7l gbay1286 Gbaya-Bozoum	boya1242 bozo1251 diab1238
7f gbey1244
8l gbay1287 Gbaya-Bossangoa	boss1242 gbab1238
8l suma1264 Suma
5f gbay1284
6l bang1347 Ngombe-Bangandu	baag1244 nort2776
6l sout2785 Southwest Gbaya
5l nort2775 Northwest Gbaya	bang1346 bodo1270 gaym1238 gbay1283 laii1239 lomb1259 mbai1247 mber1255 momb1253 yaay1238
4f gbay1280
5f gban1259
6l gban1260 Gbanu	budi1248 gbag1253 nucl1363
6f manz1241
7f manz1242
8l manz1243 Manza
8f ngba1286
9l alii1240 Ali
9l ngba1287 Ngbaka Manza
7l ngba1285 Ngbaka Minagende
5f mbod1237
6l bofi1238 Bofi
6l gbay1281 Gbaya-Mbodomo
3f gura1261
4f cent2243
5f nort2777
6f bwam1248
7f bwam1247
8l bomu1247 Bomu	bomb1259 daha1240 dwem1238 koni1258 mand1420 maoo1244 tere1274 togo1253 wahu1238
8f nucl1742
9l buam1238 Buamu	ouar1238
9l cwib1235 Cwi Bwamu
9l laal1241 Láá Láá Bwamu
7f otiv1239
8f buli1253
9l buli1254 Buli (Ghana)
9l konn1242 Konni
8f nucl1743
9f gurm1247
10f gurm1248
11f gurm1249
12f ntch1241
13l akas1242 Akaselem
13l ntch1242 Ntcham	bita1250 ceem1238 lina1243 ncan1244 ntaa1241
12f gurm1250
13f gour1248
14l gour1243 Gourmanchéma	cent2024 nort2778 sout2788
14f moba1243
15l bimo1239 Bimoba
15l moba1244 Moba	natc1248
13f konk1271
14l konk1269 Konkomba	lich1242 ligb1243 liko1247 limo1247 lina1244
14l ngan1299 Ngangam	koum1238 moti1240
11f yomn1239
12l nawd1238 Nawdm
12l yomm1242 Yom
10f west2461
11l notr1240 Notre
11f nucl1748
12f nort3234
13f moss1237
14f fraf1239
15l fare1241 Farefare	boon1238 fraf1238 gude1239 guru1262 nank1248 nank1249 taln1239
15l nabi1240 Nabit
14f moss1238
15l kant1249 Kantosi
15l moss1236 Mossi	ouap1235 sare1239 taol1236 yaad1238 yaan1236 yana1270 zaor1238
13f safa1246
14f daga1276
15f cent2291
16l sout2789 Central Dagaare
16f sout3209
17l daga1272 Dagaari Dioula
17l wali1263 Wali (Ghana)	bule1242 cher1272 doli1238 fufu1238 yeri1239
15f nort3237
16f biri1257
17l malb1235 Malba Birifor	biri1258 wile1238
17l sout2790 Southern Birifor
16l nort2780 Northern Dagara	lobe1241 nura1238 wule1238
14l safa1243 Safaliba
12f sout3205
13f kama1375
14l hang1258 Hanga	bowe1238 damo1238 lang1319 muru1267 nort2781 sout2792 yazo1238
14l kama1357 Kamara
13l kusa1250 Kusaal	ango1253 toen1238
13f mamp1246
14l dagb1246 Dagbani	nanu1239
14l mamp1244 Mampruli	east2395 west2462
9f otiv1240
10l bial1238 Biali	dass1239 goua1238 mate1256 ping1242 porg1241 tang1343 tiho1238
10f waam1245
11f taya1258
12f dita1239
13l dita1238 Ditammari	east2394 west2460
13l mbel1240 Mbelime
12l nate1242 Nateni	kunt1238 nucl1366 okon1238 taya1251
11l waam1244 Waama	nucl1367 tang1342
6l koro1298 Koromfé	east2392 west2459
5f sout3164
6l baat1238 Baatonum
6f dogo1293
7l dogo1294 Dogoso
7l khee1238 Khe
6f grus1239
7f east2740
8f east2397
9f kabi1265
10l kabi1261 Kabiyé	bouf1238 kewe1235 kija1238 lama1274
10l lama1275 Lama (Togo)	defa1249 kadj1238 kand1295
10l lukp1238 Lukpa
9f temc1234
10f bago1247
11l bago1245 Bago-Kusuntu	bago1246 kusu1251
11f delo1241
12l chal1269 Chala
12l delo1240 Delo
10l temm1241 Tem
8f west2837
9l phui1238 Phuie
9f sisa1247
10f chak1272
11f chak1273
12f chak1274
13l chak1271 Chakali
13l tamp1252 Tampulma
12l vagl1239 Vagla	bole1245 buge1238
11l degg1238 Deg	boee1238 long1388 mang1388
10f sisa1248
11f nort3229
12l siss1242 Sissala of Burkina Faso
12l west2465 Western Sisaala
11l paas1238 Paasaal	gilb1242 pasa1241
11l tumu1242 Tumulung Sisaala	gilb1243 isal1239 nsih1238 potu1239
9l siti1241 Siti
9l winy1241 Winyé
7f nort2782
8l kala1383 Kalamsé	kaso1238 logr1238
8l lyel1241 Lyélé	cent2025 kand1294 nort2783 sout2794
8f nuna1234
9l kase1253 Kasem	east2396 fere1246 lela1244 nucl1368 nunu1249 west2463
9f nuni1253
10l nort2784 Northern Nuni	nort2785 nort2786
10l sout2795 Southern Nuni	basi1246 bwan1240 gori1239 mica1242 sank1251 yati1238
8l pana1295 Pana (Burkina Faso)	pana1296 pana1297
6f gand1254
7f dogo1300
8l dogo1295 Dogosé	gbey1245 gbog1238 klam1253 luti1242 mesi1242 suku1258
8l khis1238 Khisa
7l kaan1246 Kaansa	kpat1245 nucl1369
6f kirm1250
7l cerm1238 Cerma	banf1238 goui1239 nian1243 soub1241
7l turk1306 Turka	bere1249 doun1238
6f lobi1246
7l dyan1251 Dyan	zang1250
7l lobi1245 Lobi	gong1254
5f tula1256
6l long1389 Longuda	nyac1238 nyad1240 nyag1244 nyag1245 nyat1244
6f tula1250
7f tula1251
8l diji1241 Dijim-Bwilim	bwil1244 diji1242
8l tsoo1241 Tso	berb1238 gusu1241 swab1243
8f tula1257
9f awak1249
10l awak1250 Awak
10l kamo1254 Kamo
9f nucl1371
10l bang1348 Bangwinji	kaal1239 naab1242
10l dadi1249 Dadiya	kook1241 loof1241 loof1242 tung1285
10l tula1252 Tula	baul1240 kutu1261 yili1248
7l waja1259 Waja	deru1238 nucl1370
4f kula1283
5f kula1277
6l bond1246 Bondoukou Kulango	koul1241 nass1235
6l boun1243 Bouna Kulango	koul1240 naba1252 sekw1242
5f teen1241
6l loma1258 Loma (Côte d'Ivoire)
6l teen1242 Téén
4f samu1243
5l nati1243 Natioro	gina1239 kaou1238
5l pale1262 Palen
5l wara1292 Samue	fani1245 negu1238 ouat1238 soul1238
4f tief1243
5l tief1242 Tiefo-Daramandugu
5l tief1244 Tiefo-Nyafogo-Numudara	dram1239 noum1238
4f tusi1238
5l nort2787 Northern Toussian	kebe1238 terr1239 truu1238 went1241
5l sout2797 Southern Toussian
4l viem1243 Viemo
3l kamm1249 Kam
3f senu1239
4f kara1479
5l east2398 Eastern Karaboro
5l west2466 Western Karaboro	syer1236 teny1243
4f nort3254
5l mama1271 Mamara Senoufo	baji1239 klen1239 kolo1264 kuja1240 miju1244 nafa1257 neju1238 sogh1238 suoo1238
5l nane1238 Nanerigé Sénoufo
5l sena1262 Senar de Kankalaba
5f supy1238
6l supy1237 Supyire Senoufo	shem1239 supi1236
6l sici1249 Sìcìté Sénoufo	sece1236 syen1235
4l ceba1235 Senari	cent2379 farw1240 foda1238 kafi1243 kand1296 kasa1250 kufu1238 kule1242 nafa1256 papa1264 pata1259 poga1239 sout2796 taga1266 tagb1256 takp1245 tene1246 tyeb1238 west2961
4f sout3153
5l nafa1258 Nafanan	fant1242 pant1255
5l nyar1245 Nyarafolo Senoufo
5l pala1342 Palaka Senoufo
5f tagb1262
6l djim1235 Djimini Senoufo	diam1238 djaf1238 dofa1238 fool1238 sing1265
6l tagw1240 Tagwana Senoufo	djid1238 fond1238 four1238 gboo1244 kati1273 kati1274 niak1239 nian1244 nied1239 tafi1244 tagb1263
3f uncl1526
4l miyo1238 Miyobe
2f unun9902
3f adam1254
4l nort2770 North Fali	boss1241 bver1238 dour1238
4l sout2782 South Fali	bele1248 fali1264 kang1284
3l apro1235 Aproumu Aizi
3l mbre1244 Mbre
3l mpra1235 Mpra
0f mirn1241 Mirndi
1l djin1251 Jingulu
1f guda1245
2l ngar1283 Ngarnka
2l wamb1258 Wambayan	binb1242 guda1242 guda1243 nucl1328
1f djam1254
2l djam1255 Jaminjung-Ngaliwurru	jami1236 ngal1294
2l nung1291 Nungali
0f zapa1251 Zaparoan
1f iqui1244
2f arab1396
3l ando1255 Andoa
3l arab1268 Arabela
2f cahu1267
3l cahu1268 Cahuarano
3l iqui1243 Iquito	pint1253
1f zapa1252
2l aush1242 Aushiri
2l zapa1253 Záparo
0f kama1371 Kamakanan
1l masa1311 Masacara
1f nucl1661
2l coto1237 Cotoxo
2l kama1372 Kamakan
2l meni1247 Menien
0f kala1402 Kalapuyan
1l kala1400 Central Kalapuya
1l tual1242 Tualatin-Yamhill
1l yonc1234 Yoncalla
0f pama1250 Pama-Nyungan
1f aran1266
2f aran1267
3l kayt1238 Kaytetye
3f sout3384
4l lowe1436 Lower Southern Aranda
4f aran1263
5l alya1239 Alyawarr
5l anma1239 Anmatyerre	east2380 west2442
5f cent2403
6l ande1247 Andegerebinha	ayer1246
6l east2379 Eastern Arrernte	akar1244 ikng1238 mpar1238 nort3403
5l west2441 Western Arrarnta	aker1238 pert1234 tyur1234
2f thur1253
3f core1260
4f nort2752
5l adny1235 Adnyamathanha
5l bang1339 Banggarla
5l guya1249 Guyani
4f sout2760
5l kaur1267 Kaurna
5l naru1238 Narungga	adja1238 turr1239
4f unun9967
5l nauo1235 Nauo
5l ngad1257 Ngadjuri
5l nugu1241 Nugunu (Australia)
3l wira1265 Wirangu
1f dese1234
2f marr1265
3l kara1476 Karadjeri	naja1241 nang1258 nawu1241
3l mang1383 Mangala
3l nyan1301 Nyangumarta	nort2754 sout2763
2f ngum1251
3f ngum1256
4f guri1250
5l mudb1240 Mudburra	east2863 karr1239 kuwi1234
5f ngum1257
6l guri1247 Gurindji	koor1240 maln1239
6l ngar1235 Ngarinman	bili1250 east2376 wurl1241
4f west3005
5l jaru1254 Jaru	djar1244 kart1251 nyin1247 wany1244
5l ngar1288 Ngardi
5l walm1241 Walmajarri-Juwaliny	djuw1238 walm1242
3f ngar1289
4l warl1255 Warlmanpa
4l warl1254 Warlpiri	cent2015 hans1242 land1255 nort2753 sout2761 sout2762 west2437
2l waru1265 Warumungu
2f wati1241
3f mart1257
4f warn1245
5l mart1256 Martu Wangka	kart1247 many1256 pudi1238 wang1288 yulp1238
5l wanm1242 Wanman
4l yulp1239 Yulparija
3f pint1254
4l kuka1246 Kukatja
4f nucl1724
5l pint1250 Pintupi-Luritja
5f wang1300
6l pint1251 Pintiini
6f tjar1234
7l ngaa1240 Ngaanyatjarra
7l pitj1243 Pitjantjatjara
7l yank1247 Yankunytjatjara
3f unun9966
4l anta1253 Antakarinya
4l koka1244 Kokata
4l pini1245 Lake Carnegie Western Desert	pini1248 tjup1235
1l dyir1250 Dyirbal	dyir1251 girr1240 guln1239 mamu1253 ngad1260
1f east2770
2l yaga1256 Yagara-Jandai	jand1248 yaga1262
2f yuga1242
3l guya1250 Guyambal
3f yuga1243
4l biga1237 Bigambal
4l yuga1244 Yugambal
1f gana1279
2l gana1268 Birrdhawal
2l gana1278 Ganai
1f grea1282
2f guwa1245
3f guwa1241
4l guwa1242 Guwa
4l yand1251 Yanda
3f mari1445
4f east2716
5l biri1256 Biri
5l gang1268 Gangulu
5l giya1234 Giya
4f nort2757
5l gudj1237 Gudjal
5f waru1263
6l gugu1253 Gugu Badhun
6l waru1264 Warrongo
4f sout2765
5f bidy1245
6l bidy1243 Bidyara
6l yand1261 Yandjibara
5l gung1248 Gungabula
5l guwa1243 Guwamu
5l kung1258 Kunggari
5l mand1417 Mandandanyi
5f marg1252
6l guny1241 Gunya
6l marg1253 Margany
5l wadj1255 Wadjigu	ganu1234 gayi1238 wadj1256
4l yira1239 Yirandhali
2f unun9965
3f bind1237
4l bind1234 Bindal-Cunningham
4l bind1235 Bindal-Gorton
4l bind1236 Bindal-Mount Elliot
1l kala1377 Kala Lagaw Ya	kala1378 kawr1234 kulk1234 mabu1248
1f galg1238
2l kalk1246 Kalkatungu
2l yala1262 Yalarnnga
1f karn1253
2f badj1246
3l badj1244 Badjirri
3f east2872
4l kala1380 Bulloo River	bidj1245 kala1414 ming1253
4l ngur1261 Wilson River (Grey Range)	mamb1292 punt1240 wong1246 yaru1254
2f cent2016
3f mith1235
4l karr1236 Karruwali
4l mith1236 Mithaka
3f west2438
4f pirl1239
5f dier1240
6l dier1241 Dieri	dira1238 diye1234
6l ngam1265 Ngamini-Yarluyandi-Karangura	kara1508 ngam1284 yarl1238
5l pirl1238 Pirlatapa
4f yand1252
5l yand1253 Yandruwandha	nhir1234
5l yawa1258 Yawarawarga
2f palk1239
3f arab1266
4l arab1267 Arabana	midl1244 pilt1234 wang1303
4l wang1290 Wangganguru	east2873 marl1234 miki1244
3f pitt1246
4l pitt1247 Pitta Pitta
4l wang1289 Wanggamala
2f pirr1239
3l kuun1236 Kuungkari of Barcoo River
3l pirr1240 Pirriya
1f macl1239
2l dyan1250 Dyangadi
2l ngan1296 Nganyaywana
1f ngar1290
2f sout2766
3f ngar1291
4l waga1260 Wagaya
4l yind1248 Yindjilandji
3f thaw1238
4l bula1255 Bularnu
4l warl1256 Warluwara
2l yany1243 Yanyuwa
1f nyaw1248
2l nyaw1247 Nyawaygi
2l wulg1239 Wulguru
2l yuru1264 Yuru
1f pama1251
2f alay1234
3f cent2337
4l ikar1243 Ikaranggal
4l taga1279 Tagalaka
3f kunj1248
4l athi1234 Athima
4l kawa1290 Kawarrang-Ogh Undjan
4l kunj1245 Kunjen	ogha1238 oyka1239 ulku1238
3f thay1250
4l aghu1254 Aghu Tharnggalu
4l thay1248 Thaypan
2f comp1236
3f nort3256
4f umbi1242
5l umbi1243 Umbindhamu
5l ayab1239 Yintyinka-Ayabadhu
4f nort2759
5l kanj1260 Kanju
5l kuuk1238 Kuuku-Ya'u
5l umpi1239 Umpila
3f wika1239
4f flin1248
5l barr1247 Barrow Point
5l flin1247 Flinders Island
4f kuku1276
5f epme1234
6l wike1239 Wik-Epa
6l wikm1246 Wik-Me'anha
5f kuku1277
6f mung1276
7f mung1277
8l wiki1239 Wik-Iiyanh
8l wikm1247 Wik-Mungkan
7l paka1251 Pakanha
6f pama1253
7l kuku1282 Kuku-Mu'inh
7l kuku1283 Kuku-Muminh
7l kuku1281 Kuku-Ugbanh
7l kuku1280 Kuku-Uwanh
4f ngat1246
5l wikn1245 Wik-Ngathana
5l wika1238 Wikalkan	ngad1259 wikn1244
3l wikn1246 Wikngenchera
2f fina1240
3l mbab1239 Mbabaram
3l wami1239 Wamin
2l guga1239 Gugadj
2f lama1273
3f coas1321
4l lamu1254 Lamalama
4l umbu1256 Umbuygamu
3l mbar1253 Rimanggudhinma
2f maya1279
3l maya1280 Mayaguduna
3f nucl1332
4l mayk1239 Maykulan	mayi1234 mayi1235 mayi1236 wunu1234
4l ngaw1240 Ngawun
2l mbar1254 Mbara-Yanga	mbar1261 yang1308
2f norm1247
3l kokn1236 Kok-Nar
3f kuth1239
4l kuth1240 Kuthant
4f ribg1235
5l areb1238 Areba
5l gurd1238 Gurdjar
3l wala1263 Walangama
2f nort2758
3f alba1272
4f angu1243
5f angu1244
6l angu1242 Anguthimri
6l yang1305 Yangathimri
5l yupu1235 Yuputhimri
4l tyan1235 Tyanngayt-Mamngayt-Ntrwangayt-Ntrangit	awng1245 mamn1244 ndra1239 ntrw1234 tyan1236
3l arit1239 Arritinngithigh
3f guda1246
4l guda1244 Gudang
4f nort3278
5f urad1238
6l atam1239 Atampaya
6f yadh1238
7l angg1238 Angkamuthi
7l yadh1237 Yadhaykenu
5l wuth1237 Wuthathi
3f leni1237
4l alng1239 Alngith
4l leni1238 Linngithigh
3l mbiy1238 Mbiywom
3l mpal1237 Mpalityanh-Luthigh	luth1234 mpal1238
3l ngko1236 Ngkoth
3l yinw1236 Yinwum
2f sout3141
3f coas1313
4f dhaw1234
5l gugu1254 Gugubera
5l koko1272 Koko Dhawa
4l yiry1245 Yir-Yoront	dang1262 gorm1238 jirj1239
3f uppe1456
4l kuuk1243 Kuuk-Yak
4l thay1249 Thayore
1f rock1234
2l baya1257 Bayali
2l dhar1248 Dharumbal
1f sout3134
2f kart1249
3f kart1250
4l badi1246 Badimaya
4l malg1242 Malgana
4l waja1257 Wajarri
3l nhan1238 Nhanda
2f mirn1243
3l kala1401 Kalaamaya
3l kala1379 Kalarko-Mirniny	kala1416 mirn1245
3l ngad1258 Ngadjunmaya
2l nyun1247 Nyunga	bibb1234 gore1235 kani1276 pinj1244 waju1234 ward1248
2f pilb1234
3f kany1246
4l bayu1240 Bayungu
4l pini1244 Pinigura
4f thal1243
5l burd1238 Burduna
5l dhal1245 Dhalandji
3f mant1266
4f djiw1240
5l djiw1241 Djiwarli
5l thii1234 Thiin
4f wari1270
5l dhar1247 Dhargari
5l wari1262 Wariyangga
3f ngay1241
4f cent2248
5l mart1255 Martuthunira
5f ngar1293
6l kari1304 Kariyarra
6l ngar1287 Ngarluma	east2375 jabu1247 west2436
5l nija1241 Nyiyaparli-Palyku
5f pany1247
6l pany1241 Panytyima	mija1241 pant1254
6l yinh1234 Yinhawangka
5l tjur1240 Tjurruru
5f yind1249
6l kurr1243 Kurrama
6l yind1247 Yindjibarndi
4l nhuw1239 Nhuwala
4f nort3178
5l ngar1296 Ngarla
5l nyam1271 Nyamal
2l ying1247 Yinggarda	nort2755 sout2764
1f sout3135
2f news1235
3f band1357
4f band1339
5f coas1320
6l lowe1444 Lower Richmond	band1358 njan1241 wiya1239
6l twee1234 Tweed-Albert	minj1242 ngan1309 ngar1298 yugu1249
5f inla1268
6l cond1242 Condamine-Upper Clarence Bandjalang	ding1241 gali1267 gida1240 warw1234
6l midd1357 Middle Clarence Bandjalang	bary1234 biri1260 casi1237 waal1238
4l guwa1244 Guwar
4l pimp1234 Pimpama
3f muru1265
4l barr1252 Barranbinya
4l muru1266 Muruwari
3f yuin1243
4f kuri1270
5f hunt1235
6l awab1243 Awabakal	awab1244 came1251 wona1238
6l wori1245 Worimi	birr1241 gath1234
5f sydn1235
6l hawk1239 Hawkesbury
6l sydn1236 Sydney
4f yuin1242
5f nort2761
6l dhur1239 Dhurga
6l thur1254 Thurawal	wadi1249
5l nort2760 Northern Inland Yuin	gund1248 ngun1277
5l sout2771 Southern Coastal Yuin
5l sout2770 Southern Inland Yuin	jait1239 ngar1297
2f nort3154
3f gumb1242
4l kumb1268 Kumbainggar
4l yayg1236 Yaygir
3f waka1283
4f east2717
5l gure1255 Gureng Gureng	dhun1239
5l kabi1260 Kabikabi	baty1234 gabi1248
4f west2808
5l waka1274 Wakawaka	duun1241 waga1261
5l wuli1242 Wuliwuli
2f vict1234
3f east2706
4f dhud1237
5l dhud1236 Dhudhuroa
5l pall1243 Pallanganmiddang
4l yort1237 Yorta Yorta	yabu1234
3f kuli1256
4f kuli1251
5l cola1237 Colac
5f nucl1335
6l wath1238 Wathawurrung
6l west2443 Western Victoria	bara1404 djab1234 djad1246 ladj1234 madh1244 nari1241 wadi1260 wemb1241 wemb1242 werg1234 wotj1234
6l woiw1237 Woiwurrung-Thagungwurrung	boon1243 daun1234 woiw1238
4f warr1256
5l bung1264 Bunganditj
5l warr1257 Warrnambool	gund1249 pikw1234 tjak1234 wulu1244
3f lowe1401
4l lowe1402 Lower Riverland
4l uppe1415 Upper Riverland	ngin1247 yira1241 yuuy1234
4f yara1253
5l lowe1403 Lower Darling-Lower Lachlan	dadi1251 yith1234
5l narr1259 Narrinyeri	tang1381 yara1254
5l nort2756 Northern Sunraysia	kera1256 kure1240 yari1243
2f wira1261
3l wang1291 Ngiyambaa	wang1292 wayi1238
3l wira1262 Wiradhuri
3l gami1243 Yuwaalaraay-Gamilaraay	gawa1249 guyi1237 waal1237 wirr1237 yuwa1242 yuwa1243
1f unun9964
2l gugu1256 Roth's Gugu Warra
1l warr1255 Warrgamay
1f yarl1237
2l darl1243 Paakantyi	bagu1250 kula1275 wilj1239
2l yarl1236 Yarli	maly1234 wadi1261 yard1234
1f yimi1234
2l gugu1255 Guugu Yimidhirr
2f yala1261
3l djan1238 Djangun
3l kuku1273 Kuku-Yalanji	kuku1274 kuku1275
3l mulu1243 Muluridyi
2f yidi1249
3l dyaa1242 Dyaabugay	gula1264 njak1238 nucl1336
3l yidi1250 Yidiñ	gung1249 mady1238 nucl1337
1f yuul1239
2l yann1237 Nhangu	dhab1234 garm1242 golp1234 gurj1238 mala1552 wala1273 yann1238
2f sout3142
3l rita1239 Ritharrngu
3f sout3149
4l dayi1244 Dayi	dhal1246 djar1245
4l dhan1270 Dhangu	dhan1271 gaal1238 golu1238 ngay1242 rirr1238 wang1293
4f dhuw1248
5f east2378
6l djam1256 Djambarrpuyngu
6l gupa1247 Gupapuyngu	mada1281 mang1385 muny1238 nucl1334 wala1264 wubu1238
5f west2439
6l dhuw1249 Dhuwal	dati1238 dhuw1250 djap1238 liya1241 liya1242 marr1258 marr1259 nucl1333
6l guma1253 Gumatj	mang1384
2f west2440
3l djin1253 Djinang	balu1254 djad1244 many1257 mild1238 murr1257 wula1244
3l djin1252 Djinba	dabi1239 gana1269 mand1418
0f araw1281 Arawakan
1f alto1249
2l maip1247 Maipure-Avane	bani1254 maip1246
2f pare1275
3l guar1293 Baniva de Maroa	bani1260 ware1257
3l yavi1244 Yavitero-Pareni	pare1276 yavi1245
1f cari1281
2f anti1247
3f iner1234
4f isla1279
5l gari1256 Garifuna	east2562 west2649
5l isla1278 Island Carib	vinc1241
4l araw1276 Lokono	guya1254 suri1276 vene1263
3l mara1409 Maragua
3l tain1254 Taino	bori1244 heke1234 luca1234 tain1256 tain1257 yama1267
3f uncl1528
4l arub1238 Caquetio
2f guaj1257
3l para1316 Paraujano	alil1239 toaa1239
3l wayu1243 Wayuu
2f uncl1521
3l arai1239 Araicu
3l uiri1238 Uirina
1f cent2413
2f cent2226
3f pare1273
4f pare1278
5l enaw1238 Enawené-Nawé
5l pare1272 Parecís
4l sara1331 Saraveca
3f xing1249
4f waur1246
5l kust1238 Kustenau
5f waur1245
6l mehi1240 Mehináku
6l waur1244 Waurá
4l yawa1261 Yawalapití
2l pali1279 Palikúr
1f japu1236
2f icaa1241
3f japu1237
4l juma1250 Jumana
4l pass1250 Passe
3l kais1242 Kaishana
2l mepu1234 Mepuri
2f nucl1764
3f yucu1252
4l resi1247 Resígaro
4l uain1239 Uainuma-Mariate	mari1451 wain1249
4l yucu1253 Yucuna	guar1294 yuku1245
3f nort3362
4f bani1258
5f bani1259
6l bani1255 Baniwa do Icana	bani1261 bani1262 bani1263 bani1264 hoho1238 sius1255
6l curr1243 Curripaco	korr1239 unhu1238
5l tari1256 Tariana	kuma1282 peri1264 peri1265 sant1459
4l cabi1241 Cabiyarí
4f ware1256
5l mand1448 Mandahuaca
5l ware1255 Warekena do San Miguel	ware1258 ware1259
4f piap1247
5l acha1250 Achagua
5l piap1246 Piapoco
1f alto1250
2f bare1282
3l bare1276 Baré
3l guin1258 Guinau
2f mara1421
3l anau1243 Anauyá
3l yaba1249 Yabaâna-Mainatari
1f negr1239
2l arua1264 Aruan
2f bahu1238
3f cari1286
4l cari1280 Cariay
4l mana1299 Manao
3l xiri1243 Xiriâna
2f mapi1253
3l mapi1252 Mapidian-Mawayana
3f wapi1252
4l aroa1234 Aroaqui
4l para1324 Parauana
4f uncl1522
5l sheb1234 Shebayo
4f wapi1254
5l ator1244 Atorada
5l wapi1253 Wapishana	amar1241 ator1243
1f sout3131
2f boli1260
3l baur1253 Baure	baur1256 carm1234 hist1234 joaq1235 muxo1234 paic1240
3f moxo1235
4f moxo1234
5l igna1246 Ignaciano
5l trin1274 Trinitario-Javeriano-Loretano	javi1240 lore1245 trin1278
4l paun1241 Paunaka
3l tere1279 Terena-Kinikinao-Chane	chan1322 guan1270 tere1281
3f uncl1518
4l apol1242 Apolista
4l magi1242 Magiana
2f kamp1244
3f prea1240
4f asha1244
5f asha1241
6f asha1242
7f ashe1271
8l ajyi1238 Ajyíninka Apurucayali
8l ashe1272 Ashéninka Perené
8l pich1237 Pichis Ashéninka
8l ucay1237 Ucayali-Yurúa Ashéninka
7f ashe1274
8l ashe1273 Ashéninka Pajonal
8l sout3127 South Ucayali Ashéninka
7l asha1243 Asháninka
6l caqu1242 Caquinte
5f mats1245
6l mach1267 Machiguenga
6l nant1250 Nanti
4l noma1263 Nomatsiguenga
3l yane1238 Yanesha'
2f puru1269
3f cham1317
4l cham1318 Chamicuro
4l mori1273 Morike
3f puru1265
4l apur1254 Apurinã
4l inap1242 Iñapari	inap1243 paca1247
4f uncl1523
5l cara1273 Carari
4f yine1239
5l mach1268 Machinere
5f piro1249
6l mash1270 Mashco Piro
6l yine1238 Yine	madr1239 urub1251
0f worr1236 Worrorran
1l ngar1284 Ngarinyin	anda1282 guwi1238 munu1238 ngar1285 wala1272 woly1239 wurl1240
1f nort2751
2f forr1234
3l gamb1251 Gambera
3l kwin1241 Kwini
3l miwa1242 Miwa
2l wila1240 Wilawila
2l wuna1249 Wunambal	unam1243 yiij1234
1f west2435
2l umii1235 Umiida-Unggarangu	umii1236 ungg1244
2l ungg1243 Unggumi
2l winj1235 Winjarumi
2l worr1237 Worrorra	woro1258 yawi1239
0f lowe1423 Lower Sepik
1l ango1255 Angoram
1l cham1313 Chambri
1f kara1498
2l tabr1243 Tabriak
2l yima1243 Yimas
1f norr1244
2l kopa1248 Kopar
2l muri1260 Murik (Papua New Guinea)
0f amto1249 Amto-Musan
1l amto1250 Amto
1l siaw1243 Siawi
0f kuni1270 Kunimaipan
1l bian1252 Biangai	ngow1239 yong1282
1l kuni1267 Kunimaipa	gaji1238 hate1239 here1255 karu1254
1f weri1254
2l amam1246 Amam
2l weri1253 Weri	biar1240 onoo1247 simm1238
0f east2433 East Strickland
1l femb1238 Fembe
1l kona1242 Konai
1f kubo1241
2l goba1246 Gobasi	honi1245 nucl1451 oiba1238
2l kubo1242 Kubo
2l samo1303 Samo
1l odoo1238 Odoodee
0f east2374 Eastern Daly
1l kamu1258 Kamu
1l madn1237 Madngele
0f nort2923 North Halmahera
1f nort2924
2f main1282
3f gale1261
4l gale1259 Galela	kada1290 kadi1247 moro1290 sopi1242
4l lolo1264 Loloda-Laba	baku1264
3f kaor1242
4l modo1249 Modole	nort2925 sout2945
4f pagu1251
5l kaoo1238 Kao
5l pagu1249 Pagu	isam1243 nucl1627 toli1245
3l taba1263 Tabaru	aduu1238 nyek1238
3f tobe1251
4l tobe1252 Tobelo	boan1244 dodi1239 nucl1628
4l tugu1246 Tugutil	kusu1253 telu1264
2f sahu1244
3l ibuu1240 Ibu
3f nucl1759
4l gamk1238 Gamkonora
4f sahu1246
5l sahu1245 Sahu	padi1242 tala1288
5l waio1238 Waioli
2f tern1246
3l tern1247 Ternate
3l tido1248 Tidore
1l west2600 West Makian
0f dogo1299 Dogon
1f esca1235
2l donn1239 Donno So Dogon
2l tomm1242 Tommo So Dogon
2l toro1252 Toro So Dogon	ibis1234 irel1234 sang1342 yorn1234 youg1234
1f nang1263
2l bank1259 Bankan Tey Dogon
2l bent1238 Ben Tey Dogon
2l nang1261 Nanga
1f nort2824
2l dogu1235 Dogul Dom Dogon
2f yand1255
3l bond1248 Najamba-Kindige	bond1252 kind1242 nadj1238
3l tebu1239 Tebul Ure Dogon
3f yand1256
4l anat1248 Ana Tinga Dogon
4l yand1257 Yanda Dom Dogon
1f plai1257
2l jams1239 Jamsay Dogon	bama1252 domn1238 gono1238 guru1265 perg1234
2l toro1253 Toro Tegu Dogon
2f west2508
3l tene1248 Tengou-Togo Dogon	guim1240 teng1266 tenu1234 togo1254 woru1234
3l tomo1243 Tomo Kan Dogon
1f west2779
2f pena1272
3l ampa1238 Ampari Dogon
3l buno1241 Bunoge Dogon
3l momb1254 Mombo Dogon
3l pena1270 Penange
2l tira1258 Tiranige Diga Dogon
0f maoo1243 Blue Nile Mao
1l bamb1262 Bambassi	kere1282 nucl1341
1f west2445
2l ganz1246 Ganza
2f hozo1235
3l hozo1236 Hozo
3l seze1235 Seze
0f indo1319 Indo-European
1f anat1257
2l hitt1242 Hittite
2f luvo1234
3f luvo1235
4f luvi1234
5f luvi1235
6l cune1239 Cuneiform Luwian
6l hier1240 Hieroglyphic Luwian
5f lyco1238
6f lyco1239
7l lyci1241 Lycian A
7l side1240 Sidetic
6f mily1239
7l cari1274 Carian
7l mily1238 Milyan
5f uncl1514
6l pisi1234 Pisidian
4l pala1331 Palaic
3l lydi1241 Lydian
1f clas1257
2f alba1267
3f alba1268
4l tosk1239 Northern Tosk Albanian	came1248 korc1239 labt1234 west2895
4f sout3378
5l arbe1236 Arbëreshë Albanian	cala1254 camp1260 cent1955 sici1247
5l arva1236 Arvanitika Albanian	nort2603 sout2608 thra1249
3l gheg1238 Gheg Albanian	arba1240 cent2342 istr1247 nort3295 nort3296 sout3280 srem1242
2f arme1241
3l clas1249 Classical-Middle Armenian	clas1256 midd1364
3f east2768
4l nucl1235 Eastern Armenian	agul1243 agul1245 arar1266 ardv1234 ares1234 artv1238 ashk1245 astr1245 baya1264 burd1239 djug1234 dzhu1238 erev1240 jolf1238 kara1458 kara1459 kaza1249 khoi1249 krze1234 megh1234 meht1234 sham1273 tbil1238
4l homs1234 Western Armenian	aknn1239 anti1246 arab1265 arti1237 asia1266 asla1234 aynt1234 beyl1234 bolu1245 cons1241 crim1254 diad1234 edes1234 ewdo1239 haji1236 hams1239 hams1240 kari1302 kesa1246 kesa1247 khar1280 kili1262 kyur1235 mala1453 mara1419 marz1234 mush1240 muss1244 nort2614 rodo1240 sasu1234 seba1246 shab1249 sivr1234 smyr1241 stan1326 syol1234 syri1241 talv1234 tigr1251 trab1239 vani1249 vann1243 yozg1234
2f balt1263
3f east2280
4l latv1249 Latvian	curo1234 east2282 lowl1274 stan1325 tami1283 zemg1234
4l lith1251 Lithuanian	auks1239 dzuk1239 east2281 nort2613 oldl1240 samo1265 sout2619 suva1238 west2347
3l prus1238 Old Prussian	altp1234 sudo1236 west3001
3f slav1255
4f east1426
5l bela1254 Belarusian	cent1954 nort2598 sout2603
5l oldr1238 Old Russian
5l russ1263 Russian	cent2343 douk1234 kodi1252 lipo1245 molo1267 nini1236 nort2597 novg1241 nucl1775 olon1246 pomo1275 sout2602 vlad1234 volo1239
5f ukra1257
6l rusy1239 Rusyn	carp1236 lemk1239 pann1240 pres1241 tran1299
6l ukra1253 Ukrainian	cent2398 east2270 east2882 nort2599 sout2604 west2977
4f sout3147
5f east2269
6l chur1257 Church Slavic
6f mace1252
7l bulg1262 Bulgarian	anat1260 balk1260 bana1308 bass1265 cent2339 cent2340 east2814 east2815 east2816 moes1234 nort3294 pali1272 piri1234 poma1238 rupp1234 sout3276 tran1292 tran1293 wall1260 west2888 west2889 west2890
7l mace1250 Macedonian	cent2341 east2819 east2820 gora1268 krat1234 kriv1234 kuma1283 nort2595 ovce1234 skop1234 sout2601 sout3277 sout3278 teto1234 west2336 west2893 west2894
5f west2804
6l kajk1237 Kajkavian	kajk1238 rubn1235
6l sout1528 Serbian-Croatian-Bosnian	bosn1245 bunj1247 burg1244 chak1265 croa1245 east2821 east2822 kara1507 koso1247 mont1282 news1236 nucl1776 olds1253 priz1234 serb1264 shto1241 slav1257 smed1234 suma1275 timo1264 uzic1234 zeta1234
6l slav1254 Slavomolisano
6l slov1268 Slovenian	lowe1384 prek1239 prim1242 resi1246 staj1239 uppe1393 wind1243
4f west2792
5f czec1260
6l czec1258 Czech	bohe1242 cent1953 czec1259 hana1242 lach1246 nort2596 oldc1253 sout1722 west3000 zaol1234
6l slov1269 Slovak
5f lech1241
6l kash1274 Kashubian	kash1275 slov1270
6l pola1255 Polabian
6f poli1262
7l poli1260 Polish	grea1303 litt1243 oldp1256
7l sile1253 Silesian
5f sorb1249
6l lowe1385 Lower Sorbian	east2906 musk1257 schl1238 west3008
6l uppe1395 Upper Sorbian	baut1239 east2905 heat1234 kame1249 west3007 witt1234
2f celt1248
3l celt1247 Celtiberian
3f nucl1715
4f cisa1238
5l cisa1237 Cisalpine Gaulish
5l lepo1240 Lepontic
4f tgbc1234
5f cont1249
6l tran1282 Transalpine Gaulish
6f uncl1538
7l gala1252 Galatian
7l nori1240 Noric
5f insu1254
6f bryt1239
7f oldm1247
8l oldw1239 Old-Middle Welsh	midd1363 oldw1241
8l wels1247 Welsh	nort2668 pata1258 sout2673
7f sout3176
8f midd1379
9l bret1244 Breton	corn1250 leon1251 midd1359 oldb1248 treg1244 vann1244
9l corn1251 Cornish	midd1380 mode1263
8l oldc1252 Old Cornish
6f goid1240
7l oldi1245 Early Irish	arch1247 earl1246 hibe1235 midd1360 oldi1246 prim1243
7f mode1265
8f east2734
9l manx1243 Manx
9l scot1245 Scottish Gaelic	chur1260 east2323
8l iris1253 Irish	conn1243 done1238 muns1250
2f germ1287
3f east2805
4l crim1255 Crimean Gothic
4l goth1244 Gothic	ostr1239 vand1245 visi1239
3f nort3152
4f nort3160
5f nort3266
6l gutn1238 Archaic Gutnish	faro1245 laum1238
6f east2780
7l dale1238 Dalecarlian	alll1234 appe1239 asen1244 bing1249 bjur1234 blyb1234 boda1234 bona1257 djur1234 elfd1234 evet1234 farn1235 flod1234 gagn1236 hans1244 jarn1234 leks1234 lima1249 malu1253 mock1234 mora1274 nass1234 neda1234 nedr1234 norr1245 oree1239 orsa1234 oste1242 ostn1234 ovan1234 ovre1234 ratt1234 silj1234 skat1234 sodr1234 soll1234 tran1291 vamh1234 vast1234 vika1234
7f east2781
8l east2303 Archaic Finnish Swedish	alan1247 nyla1238 oste1241 sout2638
8l esto1259 Estonian Swedish
8l swed1254 Swedish	gota1234 olds1252 stan1279 svea1239
6f narr1283
7l arch1246 Archaic Norrlandic	ange1245 kali1313 lule1257 nord1244 pite1241 sydv1234
7l jamt1238 Jamtska
5f sout3248
6l dani1285 Danish	east2841 east2842 oldd1239 sout3310 sout3311 sout3312 west2929 west2930
6l scan1238 East Danish	blek1238 born1251 hall1240 skan1239
6l juti1236 Jutish
5f west2805
6f icel1246
7l faro1244 Faroese
7l icel1247 Icelandic
6l norw1258 Norwegian	nord1235 norw1259 norw1262 stno1234 trnd1234 vest1240
6l oldn1244 Old Norse	olde1240 oldn1246 oldw1240
4l olde1239 Older Runic
4f west2793
5f high1289
6f fran1268
7f east2832
8l uppe1400 Central East Middle German	anha1243 bres1234 cent2354 east2833 high1271 ilmt1234 meis1234 nord1239 nord1240 nord1241 nort3311 nort3312 nort3313 ober1243 oste1244 oste1245 ostm1234 sout3295 sout3296 sudm1235 thur1252 uppe1465 vore1243 vorv1234 west2912 west2913 west2914 west2915 west2916
8f schl1237
9l east2295 Eastern Yiddish	bess1237 czec1262 litv1235 lodz1235 mide1238 nort2632 nort3297 nucl1822 poyl1235 sout2630 ukra1254 west2899
9l lowe1388 Lower Silesian	gebi1242 mitt1254 neid1234 nord1234 oldz1234 sudo1234 west2896
9l wymy1235 Wymysorys
7f high1287
8f midd1319
9l luxe1241 Moselle Franconian	east2818 hess1238 lorr1243 luxe1243 luxe1244 nord1243 osth1234 saar1238 saar1239 tran1294 trie1244 west2891 west2892 zent1235
9f ripu1236
10l kols1241 Kölsch	east2817 oche1235
10l limb1263 Limburgan	gete1234 klev1234 nord1242 ostb1234 ostl1234 sudn1234 sudo1235 west2917 zent1234
8f rhin1244
9l riog1239 Hunsrik
9f pala1355
10l penn1240 Pennsylvania German	amis1245 nona1239
10l pala1330 Pfaelzisch-Lothringisch	loth1238 nord1238 ostp1234 sudh1239 sudr1234 vord1234 west2911
6f high1286
7f midd1349
8l midd1343 Middle High German
8f mode1258
9f alem1243
10f nort3310
11l colo1254 Colonia Tovar German
11l swab1242 Swabian
10f sout3294
11l swis1247 Central Alemannic	alsa1241 alsa1243 base1241 bern1242 frib1234 grau1238 high1290 lake1259 liec1234 lowa1241 luce1238 obwa1238 schw1234 stga1238 uppe1467 vora1238 wall1256 zuri1239
11l wals1238 Walser
9f baye1239
10l bava1246 Bavarian	cari1287 cent1967 east2868 gott1234 haus1259 land1263 nort2634 sout2632 tyro1234 uppe1398 vien1238 west2966
10f glob1242
11l cimb1238 Cimbrian	luse1250 sett1242 tred1238
11l hutt1235 Hutterite German
11l moch1255 Mòcheno	fier1238 fras1238 palu1250
9f uppe1464
10f glob1243
11l stan1295 German	berl1235 hann1239 mans1257
11l unse1236 Unserdeutsch
10f grea1301
11l main1267 Ostfränkisch	ansb1234 henn1234 hofb1234 lowe1447 midn1241 nail1234 ober1244 regn1234 sout3297 uppe1466 vogt1234 wurz1234
11l west2361 Western Yiddish	midw1242 nort2631 sout2629
7l oldh1241 Old High German (ca. 750-1050)
5f macr1270
6f midd1347
7l midd1321 Middle Dutch
7f mode1257
8f glob1241
9f afri1273
10l afri1274 Afrikaans	cape1241 east2693 oran1263
10l oorl1238 Oorlams
9l dutc1256 Dutch	antw1238 antw1239 bild1234 brab1243 brus1234 cent2352 cent2353 east2876 nort2636 nucl1781 oost1241 sout2637 sout3293 sout3365 town1239 utre1235 west2974
9l javi1237 Javindo
9l petj1238 Petjo
8f sout3292
9l vlaa1240 Western Flemish	cont1247 fran1265 fran1271 nort3309 west2365 west2908 west2909
9f zeeu1239
10l berb1259 Berbice Creole Dutch
10l skep1238 Skepi Creole Dutch
10l nege1244 Virgin Islands Dutch Creole
10l zeeu1238 Zeeuws	axel1238 beve1238 duve1239 flak1238 flup1238 goer1238 keza1236 scho1241 walc1238
6l oldd1237 Old Dutch-Old Frankish	fran1264 oldd1238
5f nort3175
6f alts1234
7f midd1345
8f lowg1239
9f east2291
10l nort2627 Eastern Low German	bran1235 east2293 lowe1387 meck1238 meck1239 mitt1255 nord1236 stre1234 sudm1234 west2358
10l plau1238 Plautdietsch	amtr1234 beli1263 chih1239 chih1240 chor1277 fern1235 kans1244 mani1308 mani1309 menn1234 molo1268 nehr1234 neul1234 riog1240 sant1464 sant1465 texa1235 uber1234 werd1234 west2975
9f west2357
10l east2290 Eastphalian	elbe1234 gott1235 heid1234 kern1234
10f ostf1234
11l nort2628 German Northern Low Saxon	dith1234 east2288 emsl1234 hols1234 nort3307 olde1241 schl1236
11l gron1242 Gronings	gron1243 veen1238 west2359 west2360
10l west2356 Westphalic	acht1238 dren1238 east2294 muns1252 nort2629 nort2630 ostw1234 sall1238 sout2628 stel1238 sudw1234 twen1241 urke1234 velu1238 west2906
8l midd1318 Middle Low German
7l olds1250 Old Saxon
6f angl1264
7f angl1265
8f late1254
9f merc1242
10l east2834 Irish Anglo-Norman	fing1234 yola1237
10f macr1271
11l stan1293 English	acro1240 afri1276 amer1259 appa1236 atla1283 aust1313 aust1314 aust1315 baha1263 berk1234 blac1271 bost1234 came1256 cana1268 cape1242 cent2344 cent2345 chan1327 char1284 chic1275 cinc1234 devo1240 dors1240 earl1247 east2825 east2826 east2827 east2828 east2829 east2835 esse1265 falk1236 fiji1245 flor1243 ghan1247 hong1245 indi1255 indi1259 inla1269 iris1255 jama1265 kent1258 keny1281 lanc1236 leic1234 libe1248 linc1242 lowe1445 lowe1446 lumb1253 mala1551 malt1247 manx1244 mida1234 midl1243 mids1244 newf1239 newm1234 newy1234 newz1240 nige1260 nort3299 nort3300 nort3301 nort3302 nort3314 nort3315 nort3316 nort3317 nort3318 nort3319 nucl1791 ozar1236 paki1244 palm1243 phil1246 prov1249 pure1243 rura1252 sing1272 sout3281 sout3282 sout3283 sout3284 sout3285 sout3286 sout3298 sout3299 sout3300 sout3301 sout3302 sout3331 sril1243 staf1234 sthe1236 stlo1234 stlo1235 suss1239 tanz1240 texa1234 tris1241 ugan1243 ulst1241 urba1236 wels1248 west2900 west2901 west2918 west2919 west2920 west2921 whit1271 whit1272 wilt1234
11f guin1259
12f cari1284
13f east2759
14f barb1266
15f barb1267
16l baja1265 Bajan
16l creo1235 Guyanese Creole English
16l trin1276 Trinidadian Creole English
15l virg1240 Virgin Islands Creole English
14f gull1242
15l anti1245 Antigua and Barbuda Creole English
15f gull1243
16l afro1254 Afro-Seminole Creole
16f baha1261
17l baha1260 Bahamas Creole English
17l turk1310 Turks And Caicos Creole English
16l gull1241 Sea Island Creole English
14f vinc1244
15f gren1248
16l gren1247 Grenadian Creole English
16l toba1282 Tobagonian Creole English
15l vinc1243 Vincentian Creole English
13f west2854
14f jama1264
15l jama1262 Jamaican Creole English	basi1249 brit1243
15l limo1249 Limonese Creole
14f misk1243
15f beli1261
16l beli1260 Belize Kriol English
16l nica1252 Nicaragua Creole English
15l sana1297 San Andres Creole English
12f suri1275
13f sran1241
14f suri1272
15l ndyu1242 Aukan	aluk1239 para1317
15l kwin1243 Kwinti
14l sran1240 Sranan Tongo
13l sara1340 Saramaccan	mata1310 sara1339
12f west2851
13f coas1331
14l ghan1244 Ghanaian Pidgin English
14f nige1258
15l came1254 Cameroon Pidgin
15l nige1257 Nigerian Pidgin
13l krio1253 Krio	gamb1261 sier1252
13l fern1234 Pichi
11f paci1280
12f earl1243
13l bisl1239 Bislama
13l piji1239 Pijin
13l tokp1240 Tok Pisin
13l torr1261 Torres Strait-Lockhart River Creole	lock1234 torr1263
12l hawa1247 Hawai'i Creole English
12l krio1252 Kriol
11l pitc1234 Pitcairn-Norfolk
10l midd1317 Middle English
9l scot1243 Scots	bung1271 east2836 east2837 insu1251 midd1361 midn1242 mids1245 nort2617 nort3321 orca1234 orkn1236 roxb1234 selk1254 shet1241 sout2620 sout3303 sout3304 ulst1239 west2923
8l olde1238 Old English (ca. 450-1100)	angl1267 kent1253 merc1243 nort3320 west2922
7f fris1239
8l sate1242 Ems-Weser Frisian	emsf1235 wese1237
8f mode1264
9l hind1273 Hindeloopen-Molkwerum Frisian
9l schi1234 Schiermonnikoog Frisian
9f west2902
10l ters1236 Terschelling Frisian	oost1243 west2903
10l west2354 Western Frisian	klaa1238 sudh1238 wald1238
8l nort2626 Northern Frisian	aasd1234 amru1234 ferr1240 fohr1234 hall1241 helg1238 insu1255 karr1238 main1285 moor1245 nord1237 oste1243 solr1238 wees1234 west2910 wied1234
8l oldf1241 Old Frisian
2f grae1234
3f gree1276
4f nort3405
5l anci1249 Ancient North Greek	aeol1234 dori1248 nort3269 west2995
5l tsak1248 Tsakonian	nort2602 prop1240 sout2607
4f east2798
5l myce1241 Achaean Greek	arca1234 myce1242
5f cent2404
6l anci1242 Ionic-Attic Ancient Greek	atti1240 cent2405 ioni1244 west2996
6f koin1234
7l medi1251 Medieval Greek
7f mode1266
8l apul1236 Apulia-Calabrian Greek	apul1237 aspr1238
8l cypr1249 Cypriot Greek
8f nucl1783
9l mode1248 Modern Greek	aegi1237 athe1238 carg1238 cons1240 cret1243 cret1244 cycl1238 dimo1238 dode1238 epir1238 hima1251 ioni1242 ioni1243 kath1248 mace1251 mani1304 mani1305 mari1411 mega1242 midd1362 nort2600 nort2601 pelo1238 rume1240 sara1308 smyr1240 sout2605 sout3279 thes1234 thra1248
9l roma1240 Romano-Greek
8f pont1257
9l capp1239 Cappadocian Greek	phar1238 sill1239 west2337
9l pont1253 Pontic	east2844 inla1270 musl1237 niot1234 offf1234 surm1245 tony1234
8l yeva1238 Yevanic
3l phry1239 Phrygian	mysi1239
2f indo1320
3f indo1321
4l kala1372 Chitral Kalasha	biri1261 east2893 nort2663 rumb1241 sout2669
4l dame1241 Dameli
4f gawa1246
5l gawa1247 Gawar-Bati
5f shum1244
6l gran1245 Grangali-Ningalami	nang1256 nucl1285
6l shum1235 Shumashti
4l khow1242 Khowar	east2321 nort2664 sout2670 swat1242
4f midd1375
5f cont1248
6f indo1323
7f halb1246
8l bhat1265 Bhatri
8l bhun1242 Bhunjia
8l halb1244 Halbi	adku1239 bast1246 bhun1241 chan1307 gach1239 kawa1275 meha1241 muri1258 sund1250
8l kama1350 Kamar
8l naha1262 Nahari
7f oriy1254
8f gaud1237
9f gaud1238
10l beng1280 Bengali	bari1281 bhat1266 cent1983 chai1255 chir1281 gand1253 kach1275 koch1248 muss1245 nort2658 rajs1238 sama1293 sara1311 siri1268 vang1242
10l bish1244 Bishnupriya Manipuri	mada1280 raja1252
10f east2744
11l hajo1238 Hajong
11l sylh1242 Sylheti
10l khar1283 Kharia Thar
10l lodh1246 Lodhi
10l malp1246 Mar Paharia of Dumka
10l rohi1238 Rohingya
10f sout3182
11l chak1266 Chakma
11l chit1275 Chittagonian
11l noak1234 Noakhali	feni1234 hati1234 maij1234
11l tang1330 Tangchangya
10f uncl1515
11l kurm1243 Kurmukar
9f kamt1240
10f assa1262
11l assa1263 Assamese	jhar1240 maya1277 stan1302 west2383
11l naga1394 Naga Pidgin
10f kamt1242
11l rang1265 Central-Eastern Kamta	bahe1242 kamt1243 rang1272
11f west2382
12l rajb1243 Rajbanshi
12l surj1235 Surjapuri
8f macr1269
9l bodo1266 Bodo Parja
9l adiv1239 Kotia-Adivasi Oriya-Desiya
9l kupi1238 Kupia
9l oriy1255 Odia	halb1245 midn1239 mugh1242 nort2659 nort2660 sout2666 west2384
9l reli1238 Reli
9l samb1325 Sambalpuri
6f indo1324
7l pais1238 Paisaci Prakrit
7f sind1278
8f lahn1241
9f east2727
10l panj1256 Eastern Panjabi	bath1239 bhat1264 doab1238 majh1252 malw1235 panj1257 pati1240 powa1244
10l sans1271 Sansi	soch1238
9f hind1274
10f hind1271
11l nort2662 Northern Hindko	kagh1234 tina1256
11l sout2668 Southern Hindko	atto1238 avan1234 gheb1234 koha1245 pesh1239 rura1239 west2952
10f sira1271
11l jaka1245 Inku
11l sera1259 Saraiki	baha1254 cent2408 dera1244 jang1253 mult1243 sira1262 thal1241
9f paha1255
10l paha1251 Pahari Potwari	chib1247 mirp1238 paha1252 poth1238 punc1239 punc1240 shah1256 zayo1238 zira1238
10l sira1263 Sirajic	ramb1240 sira1264
9l west2386 Western Panjabi	dhan1272 jatk1238 shah1266
8f sind1279
9l khet1238 Khetrani	balo1266 jafr1238
9f lasi1244
10l jadg1238 Jadgali
10l lasi1242 Lasi
9f sind1282
10l kach1277 Kachchi	jade1242
10l sind1272 Sindhi	bhat1267 duks1238 kaya1313 lari1254 mach1263 sind1273 thar1281 thar1282 vicc1238
9f uncl1504
10l khol1241 Kholosi
10l luwa1238 Luwati
10l memo1238 Memoni
10l sind1270 Sindhi Bhil	badi1245 mohr1238 nucl1286 sind1271
6f indo1325
7l maha1305 Maharastri Prakrit
7f mara1416
8l katk1238 Katkari	cent1984 nort2661 sout2667
8f mara1422
9l goan1235 Goan Konkani	bard1253 gawd1238 goah1234 mang1376 nort3364 sara1313 saxt1234 sout3347 stan1303
9f oldm1248
10f mode1268
11l varl1238 Dungar Varli	east2320 west2385
11l mara1378 Marathi	andh1242 bija1243 decc1239 kalv1238
11l samv1238 Samvedi
11l varh1239 Varhadi-Nagpuri	brah1255 gova1251 jhad1238 kati1272 kost1245 kunb1249 kunb1250 maha1289 marh1238 nata1253 raip1238
11f west2963
12l konk1267 Konkan Marathi	agar1250 bhan1240 chit1277 dald1238 dhan1268 ghat1238 karh1238 kiri1253 koli1252 kuda1248 kunb1252 maha1290 para1288 sang1319 thak1243
12l phud1238 Phudagi
10l oldm1244 Old Marathi
6f midl1245
7f apab1234
8f guja1255
9f guja1256
10l dubl1239 Dubli
10l guja1252 Gujarati	gama1250 kaka1263 kath1249 khar1282 stan1296 tari1254
10l saur1248 Saurashtra	nort2652 sout2653
10f west2830
11l aerr1238 Aer	jame1238 jikr1238
11l kach1272 Kachi Koli	kach1273 kach1274 kata1263 raba1246 vagr1238 zala1239
11l vagh1246 Vaghri
11l wadi1248 Wadiyara Koli	haso1241 haso1242 mewa1248 nair1238 nucl1280 rard1238 thar1276 thar1277
9f raja1256
10f bagr1245
11l bagr1243 Bagri	bagd1238 bagr1246 vish1245
11l jand1246 Jandavra
10f east2890
11l dhun1238 Dhundari
11l hado1235 Hadothi	hara1256 sipa1246
10l merw1238 Merwari
10f mewa1253
11l gade1236 Gade Lohar
11l kanj1259 Kanjari	kuch1246
11l mewa1249 Mewari	gora1259 khai1246 sarw1239
10f mewa1254
11l godw1241 Godwari	balv1238 khun1256 mada1244 siro1247
11l guja1253 Gujari	ajir1238 baka1270 east2311 gujj1234 west2375
11l marw1260 Marwari (India)	barm1242
11l mewa1250 Mewati
11l pary1242 Parya
10l shek1243 Shekhawati	jhun1238 sika1258
10f uncl1534
11l kabu1254 Kabutra
10f west2831
11l bhay1238 Bhaya
11l goar1239 Goaria
11f indu1243
12l dhat1238 Dhatki	bara1353 cent1979 east2310 malh1242 sout2654
12l marw1256 Marwari (Pakistan)	marw1257 marw1258 marw1259 nort2653 sout2655
12l oddd1238 Od
12l park1237 Parkari Koli
11l lamb1269 Lambadi	andh1241 karn1250 maha1288
8l midd1350 Late Middle Indo-Aryan
7f bhil1254
8l baur1251 Bauria
8l bhil1251 Bhili	ahir1242 anar1243 bhil1252 bhim1238 char1267 dava1244 habu1240 konk1265 kota1270 magr1238 naha1260 naik1249 panc1245 pate1245 rana1245 rani1238 siya1241
8l chod1238 Chodri
8l dhod1238 Dhodia-Kukna
8l dung1251 Dungra Bhil
8l gami1242 Gamit
8f gara1268
9l adiw1235 Adiwasi Garasia
9l rajp1235 Rajput Garasia
8l malv1243 Malvi	bach1242 bhoy1241 dhol1238 hosh1238 jamr1238 kati1271 malv1244 patv1238 raja1250 rang1262 rang1263 sond1249 ujja1238 umad1240
8l mawc1242 Mawchi	gamt1238 nucl1282 padv1238
8l nima1243 Nimadi	bhua1238
8l pard1243 Pardhi	neel1238 pitt1245 taka1260
8f paur1240
9l bhil1253 Bhilali	pary1243
9l naha1261 Nahali-Baglani
9l paur1238 Pauri Bareli
9l rath1242 Rathwi Bareli
8f rath1244
9l paly1238 Palya Bareli
9l rath1243 Rathawi
8l vaag1238 Vaagri Booli
8f vasa1240
9l noir1238 Noiri	baru1265
9l vasa1239 Vasavi	ambo1247 dehv1238 dogr1251 khat1247 kotn1238
8l wagd1238 Wagdi	adiv1238 kher1243 sagw1238
7f indo1310
8f cent1977
9l garh1243 Garhwali	badh1238 bang1335 bhat1261 chan1306 dess1238 gang1264 jaun1244 lohb1238 majh1251 nagp1247 parv1238 rath1241 rava1238 sala1263 srin1238 tehr1243
9l kuma1273 Kumaoni	cent1978 nort2651 sout2652 west2373
8f east1436
9l doty1234 Dotyali
9l juml1238 Jumli	assi1246 chau1257 paac1238 sinj1240
9l nepa1254 Nepali	acch1238 bait1246 bajh1238 baju1244 darj1238 dote1238 gork1241 nucl1265 sora1251
7f khan1271
8l dhan1264 Dhanki
8l khan1272 Khandesi	dang1259 kota1271 kunb1248 nucl1283 rang1264
7f shau1239
8f biha1245
9f mait1254
10l angi1238 Angika
10f bhoj1246
11l bhoj1244 Bhojpuri	bast1245 bena1257 bhoj1245 bojp1238 domr1239 gora1260 madh1242 maur1239 musa1261 nort2656 purb1238 sara1310 sout2661 teli1241 thar1278 west2379
11l cari1275 Caribbean Hindustani	sarn1238 trin1268
10l maga1260 Magahi	cent1981 nort2657 sout2662
10l mait1250 Maithili	bajj1234 bant1278 bare1271 barm1243 cent1982 deha1238 east2315 jola1259 kawa1274 kyab1238 makr1244 musa1262 sadr1247 sout2663 stan1301 tati1242 west2380
10f sada1243
11l kudm1238 Kudmali
11f sadr1250
12f sada1242
13l orao1237 Oraon Sadri	bora1261 mokk1242 nurp1238 ucha1239
13l sadr1248 Sadri	comm1243 kisa1260 lowe1391
12l panc1246 Panchpargania
9l pali1273 Pali	budd1234 maga1272
9f thar1284
10f east2316
11l chit1274 Chitwania Tharu
11f dang1277
12l dang1260 Dangaura Tharu	bank1239 bard1252 dang1261 deok1238 kail1251 kanc1244 surk1238
12l sonh1238 Sonha
11l kath1250 Kathoriya Tharu
11l koch1247 Kochila Tharu	dhan1266 maho1247 mora1271 mora1272 sapt1238 sarl1242 sira1261 suns1241 uday1238
10l rana1246 Rana Tharu
10f unun9886
11l buks1238 Buksa
11l majh1253 Majhi
11l musa1263 Musasa	bant1279
9f unun9885
10l kumh1238 Kumhali
10f kusw1234
11l bote1238 Bote
11l dara1250 Darai
11l dhan1265 Dewas-Done Danuwar	dewa1234 done1239
11l koch1253 Kochariya-East Danuwar	east2831 koch1252
8f east2726
9f awad1245
10l awad1243 Awadhi	azam1235 bahr1250 bara1410 cent2393 east2875 fate1235 gang1265 kher1247 luck1235 mirz1238 pard1244 raeb1235 sita1239 unna1235 utta1238
10l bagh1251 Bagheli	bana1282 gaho1238 godw1242 ojhi1238 sonp1238 tirh1246
9l chha1249 Chhattisgarhi	baig1238 bhul1238 binj1247 chha1250 kala1371 kava1240 khai1247 sadr1249 surg1246
9l powa1246 Powari	bhoy1242 gova1250 khal1272 kosh1244 kumb1266 lodh1245 mara1376 vyne1238
8f indo1322
9l doma1260 Domaaki	hunz1249 nage1239
9l doma1258 Domari	bara1354 beir1242 kara1460 kurb1242 mara1375 nabl1238 nawa1257 nort3360 sout3344
9f roma1329
10f roma1330
11f brit1245
12l angl1239 Archaic Angloromani
12l wels1246 Welsh Romani
11f nort3197
12l kalo1256 Kalo Finnish Romani	esto1257 kaal1240
12l sint1235 Sinte-Manus Romani	abbr1238 efta1238 estr1244 gads1256 kran1245 kran1246 lall1238 lomb1263 mano1274 pied1241 prai1243 sast1234 sout3309 west2928 wite1234
10l balk1252 Balkan Romani	abru1239 arli1238 arli1239 bugu1249 crim1258 erli1234 gree1277 kala1408 pasp1238 pril1234 roma1336 roma1337 sepe1242 serr1257 slov1272 tinn1238 tins1238 ursa1238 zarg1238
10l balt1257 Baltic Romani	latv1250 lith1252 nort2655 poli1261 whit1261
10l calo1236 Caló	basq1236 braz1238 cata1279 port1238 span1238
10l carp1235 Central Romani	bohe1241 burg1246 east2314 gali1259 gurv1234 mora1270 nort3324 nort3372 prek1240 sout3308 tran1280 vend1247 west2376 west2927
10l vlax1238 Vlax Romani	cent1980 cerh1234 chur1254 dzam1241 ghag1238 grek1238 iron1243 kald1238 lova1240 mach1262 nort2654 roma1241 sede1246 sede1247 sout2656 sout2658 ukra1255 zagu1235
9f west2812
10l braj1242 Braj	anta1252 bhuk1238 braj1243 dang1258 jado1238 sika1259
10f bund1252
11l bhar1241 Bhariati
11l bund1253 Bundeli	alig1238 bana1281 bhad1242 chha1248 chhi1243 gaol1242 khat1248 kira1246 kund1251 lodh1244 nagp1248 nibh1238 pawa1253 ragh1238 sout2659 sout2660 stan1297 stan1298 stan1299 stan1300 tirh1245 west2378
10l hary1238 Haryanvi	bang1336 desw1238 kaur1275 mewa1251
10f hind1270
11l anda1280 Andaman Creole Hindi
11l fiji1242 Fiji Hindi
11l hind1269 Hindi	dakh1243 khad1239 lite1247 nucl1281 rekh1239
11l urdu1245 Urdu	dakh1244 jude1269 pinj1242
10l kana1281 Kanauji	kana1282 tirh1244 tran1281
10f unun9883
11f gher1240
12l gher1238 Ghera
12l gurg1240 Gurgula
8l saur1252 Sauraseni Prakrit
5f sinh1245
6l dhiv1236 Dhivehi
6f sinh1247
7l sinh1246 Sinhala	rodi1239
7l vedd1240 Veddah
5f dard1244
6l gand1259 Gandhari
6f hima1250
7l jaun1243 Jaunsari
7f kang1292
8f cham1331
9f bhad1243
10f bhad1244
11l bhad1241 Bhadrawahi	bhal1244 pada1255 pada1256
11f chin1493
12l chin1475 Chinali
12l lahu1250 Lahul Lohar
10l chur1258 Churahi
9l bhat1263 Bhattiyali
9l bila1253 Bilaspuri
9l cham1307 Chambeali	bans1246 bans1247 gadi1238
9l gadd1242 Gaddi	bhar1240 macl1238
9l pang1282 Pangwali
8f indo1311
9l dogr1250 Dogri	bhat1262 east2309 kand1292 nort1624 nucl1279
9l kang1280 Kangri	hami1240 pala1332
7l mand1409 Mandeali
7f nucl1728
8l hind1267 Hinduri
8l hari1246 Indo-Aryan Kinnauri
8l kull1236 Kullu Pahari	inne1243 kllu1238
8l maha1287 Mahasu Pahari	bagh1249 bagh1250 kiun1241 lowe1245 oute1246 ramp1242 rohr1238 shim1249 sodo1238 uppe1403
8l sirm1239 Sirmauri	dhar1245 giri1243
6f kash1285
7l kash1277 Kashmiri	bunj1244 kamr1240 kish1245 mara1420 mira1252 pogu1238 stan1304 vamr1234
7l khah1234 Khah
6f nucl1819
7f kohi1251
8f dirs1236
9l kala1373 Gawri	dash1238 kala1374 lamu1252 rajk1238 thal1242 ushu1238
9l torw1241 Torwali	bahr1242 chai1251
8f indu1240
9l indu1241 Indus Kohistani	dube1239 indu1242
9f oute1238
10f bate1269
11l bate1261 Bateri
11l mank1256 Mankiyali
10l chil1275 Chilisso
10l gowr1239 Gowro
8f uncl1535
9l tira1253 Tirahi
8l wota1240 Wotapuri-Katarqalai
7f shin1270
8l brok1247 Brokskat
8f kohi1247
9l kohi1248 Kohistani Shina	jalk1241 kola1284 pala1333
9l usho1238 Ushojo
8l kund1257 Kundal Shahi
8l shin1264 Shina	asto1242 asto1243 bagr1244 bunj1245 chil1276 chil1277 dare1241 dras1242 gilg1242 gilg1243 gure1252 hara1257 harb1238 hunz1246 khar1285 puni1238 rond1238 satp1241 sazi1238 tang1331
8f west2860
9f palu1255
10l kalk1245 Kalkoti
10l phal1254 Palula	ashr1238 bior1234 kalk1248 nort2667 puri1264
9l savi1242 Sauji
4f pash1270
5f east2322
6l nort2666 Northeast Pashayi	aret1240 chal1263 kand1293 kura1247 kurd1258
6l sout2672 Southeast Pashayi	alin1238 darr1238 kuna1265 lagh1243 wega1238
5f west2387
6l nort2665 Northwest Pashayi	alas1253 bola1240 gulb1238 kohn1238 laur1248 naji1238 nang1257 pach1239 pand1261 para1300 pash1271 sanj1275 sham1274 shut1242 uzbi1238 wada1258
6l sout2671 Southwest Pashayi	ishp1238 iske1238 taga1265
4l sans1269 Sanskrit	clas1258 vedi1234
3f iran1269
4l aves1237 Avestan
4f cent2399
5f shug1237
6f shug1253
7l oldw1238 Old Wanji
7l sari1246 Sarikoli
7l shug1248 Shughni	baju1247 bart1238 bart1243 barw1244 ghun1234 khuf1238 nucl1239 oros1238 rosh1238 rush1239 shah1262 shug1254 shug1255
6l yazg1240 Yazgulyam	lowe1389 uppe1401
5f yidg1239
6l munj1244 Munji	cent1974 mama1270 nort2649 sout2651
6l yidg1240 Yidgha
4f cent2317
5f cent2318
6l bact1239 Bactrian
6f nort3177
7f tati1243
8l adha1238 Adhari
8f gora1267
9l gura1251 Gurani	gawh1238 hawr1242 hawr1243 kaka1262 kand1290 nucl1271 zard1234
9f shab1250
10l baje1238 Bajelani
10l shab1251 Shabaki	chab1240 sarl1241
8f tati1244
9l goza1238 Alamuti
9f cent2265
10f khal1276
11l kaja1247 Kajali
11l kore1279 Karanic	dizz1234 gand1258 heza1234 kara1512 karn1254 kela1263 lerd1234 nowk1234
11l shah1254 Shahrudi-Southern Talysh	mass1260 masu1234 shal1243 shan1296 sout2639
10l khoi1250 Kho'ini
10l mara1373 Maraghei	diki1238
10l taly1247 North-Central Talysh	asal1234 asta1240 cent1970 hash1240 lenk1245 leri1235 nort2639
10f taro1267
11l kaba1276 Kabatei	kaba1277 kala1370
11l uppe1235 Upper Taromi
9f nort2642
10l harz1239 Harzani-Kilit	harz1240 kili1273
10l kari1303 Karingani-Kalasuri-Khoynarudi	kala1409 keri1252
9f sout3177
10l alvi1241 Alviri-Vidari	alvi1242 vida1238
10f rama1272
11l esht1238 Eshtehardi
11l raza1238 Razajerdi
11l take1255 Takestani	khal1271 khar1281 rama1256 taro1260 zanj1238
10f vafs1241
11l asht1244 Ashtiani	amor1240 kaha1241 nucl1273 tafr1239
11l vafs1240 Vafsi
8f zaza1246
9l diml1238 Dimli	dumb1240 hazz1238 kori1257 motk1236 sive1238
9l kirm1248 Kirmanjki	tunc1238 vart1238
7f balo1260
8l east2304 Eastern Balochi	bugt1234 kasr1234 legh1239 marr1268 maza1310 uppe1469
8l koro1296 Koroshi	coas1324 inla1271
8f sout3242
9l sout2642 Southern Balochi	bamp1234 bara1352 bash1262 coas1290 huut1238 kara1513 kech1244 lash1244 makr1243
9l west2368 Western Balochi	afgh1241 iran1270 kala1413 panj1260 rakh1244 sara1309 sarh1234 sist1234 turk1312
7f casp1236
8f gila1242
9l gila1241 Gilaki	anza1234 east2843 fuma1234 lahi1234 lang1338 mach1270 rash1246 west2931
9l rudb1238 Rudbari	dogo1301 jams1240 juba1243 lake1260 osku1234 rost1234 sefi1234 shah1263 tutk1234
8l gurg1241 Gurgani
8f maza1305
9l maza1291 Mazanderani	cent2360 east2854 gach1240 gale1256 kala1412 kela1262 nucl1270 rams1234 tone1234 vela1234 west2944
9l shah1253 Shahmirzadi
7f cent2264
8l kavi1234 Kavir	farv1234 garm1244 khur1237 mihr1234
8f nucl1790
9l gazi1243 Gazic	arde1234 gazi1245 jarq1234 jude1276 kafr1235 kuhp1234 nohu1234 ruda1235 sede1245 zefr1234
9l jude1268 Judeo-Hamadani-Borujerdi	jude1271 jude1272
9f kash1282
10l nata1252 Natanzic	abya1234 badi1250 badr1234 bidh1234 fari1234 hanj1234 nata1257 yara1255
10l soii1239 Soic	abuz1234 aran1268 deli1234 jows1234 kamu1265 kash1276 kesh1234 meym1234 nash1234 qohr1234 soii1240 tari1269 tarq1234
9l khun1255 Khunsaric	jude1273 jude1274 khun1261 maha1310 vane1234
9f yazd1241
10l nayi1242 Nayinic	abch1234 anar1241 keyj1234 nucl1272 tude1234
10l zoro1242 Zoroastrian Yazdi	gabr1257 jude1275 kerm1245 pars1253 yazd1240 zoro1245
8l siva1239 Sivandi
7f komi1276
8l lasg1238 Lasgerdi
8l sang1315 Sangisari
8l sork1239 Sorkhei-Aftari	afta1234 sork1240
7f laki1246
8f kurd1259
9l cent1972 Central Kurdish	bing1247 garm1241 hewl1238 khan1280 mukr1239 pizh1238 rewa1238 sana1277 sine1239 sora1257 sout2641 sule1239 warm1239
9l nort2641 Northern Kurdish	akre1239 alep1242 amad1240 ashi1242 barw1242 baye1238 bitl1234 boti1239 erev1241 gull1240 heka1238 khor1267 mara1374 mhal1238 mush1241 nort3328 nort3329 shei1239 shem1238 siva1240 sout3316 sout3317 sout3318 surc1239 urfa1239 vank1234 west2933 zakh1242
9l sout2640 Southern Kurdish	bayr1238 feyl1238 garr1245 kalh1240 kalh1241 kerm1244 koly1245 kord1245 laki1247 male1280 peri1266 sanj1274 zang1256
8l laki1244 Laki
7l part1239 Parthian
7l semn1249 Semnani-Biyabuneki	biya1234 semn1251
5f sogd1247
6f osse1245
7f osse1243
8l digo1242 Digor Ossetian	chik1256 digo1244 jass1238 ursd1234 wall1261
8l iron1242 Iron Ossetian	alla1246 kuda1250 kurt1247 taga1264 tual1241
7l oldo1234 Old Ossetic
6f sogd1248
7l khwa1238 Khwarezmian
7f sogd1246
8l sogd1245 Sogdian
8l yagn1238 Yagnobi	east2307 west2371
4f ormu1249
5l ormu1247 Ormuri	kani1241 loga1242
5l para1299 Parachi	ghuj1238 nijr1238 shut1241
4f pash1269
5f nucl1276
6l cent1973 Central Pashto	bann1246 waci1238
6l nort2646 Northern Pashto	afri1271 dura1243 ghil1238 koha1244 mohm1238 ning1268 nort2647 nort2648 shil1260 shin1262 yusu1238
6l sout2649 Southern Pashto	kand1291 quet1238 sout2436 sout2650
5l wane1241 Waneci
4f saka1303
5f saka1298
6l khot1251 Khotanese
6l tums1237 Tumshuqese
5l wakh1245 Wakhi	cent1975 east2306 goja1238 ishk1245 west2370 yark1238 yasi1244
4f sang1343
5l ishk1246 Ishkashimi	ishk1244 zeba1237
5l sang1344 Sanglechi
4f sout3157
5f midd1352
6f mode1259
7l bash1263 Bashkardi	band1359 gara1270 garm1243 gwaf1234 hali1246 jiro1234 kahn1234 manu1265 mina1281 mina1282 nort2644 nort3346 parm1234 piro1250 ruda1234 rudb1239 shah1264 sout2644
7l sout2645 Fars Dialects	arda1234 buri1259 dava1250 jude1270 kala1411 kond1305 masa1326 papu1256 somg1234 xull1234
7f fars1254
8f cauc1242
9l jude1256 Judeo-Tat	cent2409 derb1244 kayt1239 nort3410 nort3411 quba1247 sirv1234 sout3389 vart1239
9l musl1236 Muslim Tat	absh1238 arme1260 arus1241 baba1275 bala1297 derb1247 lahy1238 malh1241 nort2643 qona1238 quba1239 qyzy1242 sirv1235 sura1244 tran1300 xzzz1234 zrna1234
8f fars1255
9f east2745
10l aima1241 Aimaq	chin1474 firo1239 jams1238 mali1277 mizm1238 taim1248 taim1249 teim1238 zain1238 zohr1238
10l dari1249 Dari	nucl1275 pars1250
10l dehw1238 Dehwari
10l haza1239 Hazaragi
10l pahl1240 Pahlavani
10f taji1250
11l bukh1238 Bukharic
11l taji1245 Tajik	bada1264 darw1234 derb1246 goro1274 hiss1235 kara1511 kulj1234 luli1238 matc1242 vaxi1234
9l jude1257 Judeo-Persian
9l west2369 Western Farsi	abad1242 abad1243 ahva1234 arak1251 bahr1248 band1335 band1360 bass1257 behb1234 birj1234 bush1252 cent2390 dama1279 damg1234 dash1239 dash1240 east2871 esfa1238 fars1256 ferd1234 gona1234 gorg1241 haji1237 jahr1234 jami1237 karb1243 kash1284 kaze1234 kerm1247 kerm1248 keta1242 kham1302 khor1275 khuz1234 leng1265 lowe1449 maha1312 mala1553 mash1274 neys1234 nort3386 nucl1805 olds1251 qayi1234 qazv1239 qazv1241 qesh1234 qomi1234 quch1234 ramh1234 sabz1234 save1234 shah1265 shem1240 shir1258 sist1235 sout3360 tale1240 tang1382 tayb1243 tehr1242 torb1234 torb1235
7l kumz1235 Kumzari
7l lari1253 Larestani	bast1244 bikh1237 evaz1237 gera1240 khon1246 nucl1274
7f luri1257
8l dezf1238 Dezfuli-Shushtari	dezf1239 shus1253
8f luri1252
9f bakh1252
10l bakh1245 Bakhtiari	char1266 chel1241 haft1238 kuhr1238
10l sout2647 Southern Luri	boye1238 kohg1238 mama1269 shul1241 yasu1238
9l nort2645 Northern Luri	andi1253 bala1298 boru1243 caga1240 khor1268 maha1286 naha1259
6l pahl1241 Pahlavi
5l oldp1254 Old Persian (ca. 600-400 B.C.)
3f nuri1243
4l ashk1246 Ashkun	ashu1242 gram1239
4l kati1270 Katë	east2308 kamv1242 kati1279 ktiv1234 kula1287 lame1271 mumv1239 nucl1277 peru1237 ramg1234 west2372
4f waig1246
5l waig1243 Nuristani Kalasha	chim1297 varj1239 zemi1238
5l treg1243 Tregami
4l pras1239 Prasun	cent1976 lowe1390 uppe1402
2f ital1284
3f lati1262
4l fali1291 Faliscan
4f lati1263
5f impe1234
6l lati1261 Latin	late1252 medi1250 vulg1234
6f roma1334
7f east2714
8l arom1237 Aromanian	arma1245 rram1234
8f nort3361
9f east2865
10l megl1237 Megleno-Romanian
10l roma1327 Romanian	bana1280 bana1311 baya1255 cris1238 less1244 mara1372 mold1248 munt1238 olte1239 tara1329 timo1262 tran1277 wall1263
9l istr1245 Istro-Romanian
7f ital1285
8f ital1286
9f dalm1244
10l dalm1243 Dalmatian
10l istr1244 Istriot
9f ital1287
10l neap1235 Continental Southern Italian	cast1245 moli1245 napo1241 nort2612 pugl1238
10l ital1282 Italian	cico1238 fior1235 fior1236 lazi1238
10l sici1248 Sicilian	cent1963 east2279 isol1238 mess1247 pant1252 sout2616 sout2617 west2346
8f west2813
9f shif1234
10f nort3208
11f gall1279
12f emil1243
13l emil1241 Emiliano	bolo1260 cent1959 east2275 luni1238 vogh1238 west2342
13l roma1328 Romagnol	nort2607 samm1243 sout2611
12l jude1255 Judeo-Italian
12l ligu1248 Ligurian	geno1240 mone1238
12f piem1239
13l lomb1257 Lombard	alpi1238 berg1241 east2276 insu1250 lati1259 lati1260 mant1264 mila1243 nova1239 tici1238 tren1240 west2343
13l piem1238 Piemontese	high1267 lowp1238 sici1250 turi1245
12l sass1235 Sassarese Sardinian
12l vene1258 Venetian	bisi1243 istr1246 tali1266 tret1239 trie1242 vene1259
11f gall1280
12l friu1240 Friulian	carn1239 east2271 west2338
12l ladi1250 Ladin	ampe1238 ates1238 badi1244 cado1235 fass1244 gard1241 livi1241 mare1258 none1236
12f oila1234
13f cent2283
14l caju1236 Louisiana French	bigw1239 mars1252 prai1242
14f macr1273
15f circ1240
16l gulf1242 Gulf Coast French
16f guya1252
17l guia1246 Guianese Creole French
17l kari1301 Uaçá Creole French	gali1270 kari1318 pali1280
16l hait1244 Haitian	fabl1238 plat1258
16f less1242
17l guad1242 Guadeloupe-Martinique Creole French	guad1243 mari1444 mart1259 stba1239
17l sain1246 Saint Lucian Creole French	pato1243 sanm1305
16l loui1240 Louisiana Creole French
15f glob1239
16l stan1290 French	acad1238 ange1244 angl1258 berr1239 bour1246 bour1247 camf1234 cham1332 dger1238 fran1263 fran1270 fran1273 gall1275 jerr1238 lang1337 lorr1242 midd1316 norm1245 poit1240 poit1241 queb1247 sant1407
16l nouc1234 Nouchi
15f isle1246
16l mori1278 Morisyen	chag1251 maur1242 rodr1234
16l sese1246 Seselwa Creole French
15l reun1238 Réunion Creole French
15l tayo1238 Tayo
14l pica1241 Picard	amie1238 arto1238 belg1240 boul1236 cala1255 camb1242 hain1252 lill1247 pont1254 sant1408 verm1238 vime1238
13f fran1269
14l fran1260 Arpitan	daup1247 fran1262 lyon1243 neuc1242 neuc1243 savo1253 vala1242 vall1249 vaud1238
14l faet1240 Faeto and Celle San Vito Francoprovencal	cell1238 faet1239
13l oldf1239 Old French (842-ca. 1400)
13l wall1255 Walloon	cent1960 east2277 sout2613 west2344
12l roma1326 Romansh	lowe1386 ruma1247 scha1237 surm1243 surs1244 surs1245 suts1235 uppe1396
10f sout3183
11l stan1289 Catalan	algh1238 bale1256 barc1237 cata1289 cata1290 cata1291 cata1292 eivi1239 mall1248 meno1253 nons1235 oldc1251 pall1245 riba1251 ross1234 sala1282 tarr1234 tort1234 vale1252 vale1253 vale1254 vale1255 xipe1234
11f occi1240
12l gard1245 Gardiol
12l occi1239 Occitan	aran1260 arie1239 auve1239 bais1241 basa1276 basl1241 basl1242 bear1240 daup1248 gasc1240 gavo1238 guye1238 haut1244 haut1245 haut1246 land1254 lang1309 lang1310 limo1246 mari1412 mija1240 naut1238 nica1249 nort2608 nucl1269 prov1235 rhod1240 sout2612 tran1278 viva1235
12l oldp1253 Old Provençal
11f west2838
12f astu1244
13l astu1245 Asturian-Leonese-Cantabrian	astu1246 cant1245 cent1956 east2272 east2799 leon1250 west2339 west2880
13l mira1251 Mirandese
12f cast1243
13l extr1243 Extremaduran	cent1957 nort2604 sout2610
13l olds1249 Old Spanish
13f sout3200
14l ladi1251 Ladino	haqu1237 jude1254 nucl1268
14l pale1260 Palenquero
14l lore1243 Peruvian Amazonian Spanish
14f tern1253
15l chav1241 Chavacano	cavi1254 coto1252 dava1249 ermi1239 zamb1243
15l tern1248 Ternateño
13l stan1288 Spanish	abaj1234 adae1234 afro1260 amer1254 anda1279 ande1249 ande1250 arag1246 boli1265 brul1240 camb1246 cana1258 cana1269 cari1288 cast1244 cent2388 cent2389 chap1272 chil1286 coas1329 cuba1237 domi1242 loui1241 mexi1248 murc1238 nava1242 newm1235 nort3383 nort3384 nort3385 puer1238 riop1234 sout3359 span1270 vall1258 vene1262 west2971 yuca1256
12f gali1263
13l fala1241 Fala	laga1241 mane1261 valv1238
13l gali1258 Galician
13f macr1272
14f braz1247
15l cafu1238 Cafundo
15l port1283 Portuguese	beir1241 braz1246 estr1243 gali1257 made1251 oldp1257
14f indo1327
15l mala1544 Malabar-Sri Lanka Portuguese
15f nort3243
16l dama1278 Daman-Diu Portuguese
16l korl1238 Korlai Portuguese
14f lowe1440
15f bant1299
16l fada1250 Annobonese
16f saot1242
17l ango1258 Angolar
17l saot1239 Sãotomense
15l prin1242 Principense
14f luso1234
15l maca1262 Macanese
15l mala1533 Malacca-Batavia Portuguese Creole
15l timo1258 Timor Pidgin	maca1263 port1291
14f uppe1458
15l kabu1256 Kabuverdianu	barl1241 kabu1257 sota1243
15l papi1253 Papiamento
15l uppe1455 Upper Guinea Crioulo	bafa1250 biss1249 cach1242
13l mind1263 Minderico
9f unsh1234
10l arag1245 Aragonese	cent1317 east2273 sout2609 west2340
10l moza1249 Mozarabic
7f sout3158
8f sard1256
9f cors1242
10l cors1241 Corsican	nort2611 sart1246 vena1238 vico1238
10l gall1276 Gallurese Sardinian
9f sard1257
10l camp1261 Campidanese Sardinian	arbo1235 cent1961 meri1242 ogli1238 sarr1244 subb1238 sulc1238 west2345
10l logu1236 Logudorese Sardinian	barb1262 nort2610 nuor1238 sout2614
8l sout3126 South Lucanian
5l oldl1238 Old Latin
3f sabe1249
4l sabe1248 Old Sabellic	pres1240 sabi1245 sout2618
4l osca1245 Oscan	hemi1234 marr1267 nucl1778 pael1234 vest1239
4l umbr1253 Umbrian	aequ1239 mars1253 nucl1779 vols1237
3f uncl1536
4l lusi1235 Lusitanian
3l vene1257 Venetic
2f tokh1241
3l tokh1242 Tokharian A
3l tokh1243 Tokharian B
1f uncl1527
2l daci1234 Dacian
2l mess1244 Messapic
2l thra1250 Thracian
0f quec1387 Quechuan
1f caja1240
2l caja1238 Cajamarca Quechua	east2550 west2637
2l lamb1276 Lambayeque Quechua	cana1261 inca1238
1l clas1251 Classical Quechua
1f colo1257
2f ecua1248
3l chim1302 Bolivar-North Chimborazo Highland Quichua	boli1264 nort3351
3l cald1236 Calderón Highland Quichua	coto1253 pich1239
3l sala1272 Tungurahua Highland Quichua	chib1272 plat1261 sala1284
2f ecua1249
3l cana1262 Cañar-Azuay-South Chimborazo Highland Quichua	azua1234 cana1270 sout3334
3f imba1241
4f colo1258
5l inga1252 Colombian Inga	apon1238 apon1239 guay1256 jung1240 sana1282 sant1431 yung1255
5f orie1242
6l napo1242 Napo Lowland Quechua	sant1430
6f past1249
7l nort2973 Northern Pastaza Quichua	tigr1253
7l sout2990 Southern Pastaza Quechua
6l tena1240 Tena Lowland Quichua
4l imba1240 Imbabura Highland Quichua
3l loja1235 Loja Highland Quichua
1f quec1386
2f cent2141
3f apam1237
4l caja1239 Cajatambo North Lima Quechua
4l chiq1249 Chiquián Ancash Quechua
4l hual1241 Huallaga Huánuco Quechua
4f pana1312
5l marg1254 Margos-Yarowilca-Lauricocha Quechua
5l pana1306 Panao Huánuco Quechua
3f huay1239
4f conc1245
5l nort2979 Northern Conchucos Ancash Quechua
5l sout2992 Southern Conchucos Ancash Quechua
4f coro1255
5l coro1247 Corongo Ancash Quechua
5l sihu1235 Sihuas Ancash Quechua
4l huam1248 Huamalíes-Dos de Mayo Huánuco Quechua	huam1249 monz1251 nort2978
4l huay1240 Huaylas Ancash Quechua	huai1241 huar1256 yung1256
3f jauj1237
4l huay1241 Huaylla Wanca Quechua	east2553 wayc1238 west2638
4l jauj1238 Jauja Wanca Quechua
3f yaru1256
4l ambo1252 Ambo-Pasco Quechua
4l yana1272 Chaupihuaranga Quechua	carr1251 sant1433
4l nort2980 North Junín Quechua
2l paca1245 Pacaraos Quechua
2f huan1255
3l chin1483 Chincha Quechua	arma1246 tant1234 topa1241
3l yauy1235 Yauyos Quechua	apur1253 apur1255 azan1238 cacr1238 huan1250 lara1261 made1254 sanp1258 sout3375 tana1291 tomn1238
1f sanm1306
2l chac1250 Chachapoyas Quechua	gren1245 laja1238 lamu1256 llak1238
2l sanm1289 San Martín Quechua
1f quec1389
2f ayac1238
3l areq1237 Arequipa-La Unión Quechua	anta1257 cota1243 high1279 nort2977
3l ayac1239 Ayacucho Quechua	anda1285 huan1249
2f boli1262
3l nort2976 North Bolivian Quechua	apol1241 char1270 chum1263
3f sout3406
4l sant1432 Santiago del Estero Quichua	cata1288 sant1460
4l sout2991 South Bolivian Quechua	chuq1242 coch1274 nort2975 orur1238 poto1252 sucr1238
2f cusc1235
3l cusc1236 Cusco Quechua	cayl1238
3l east2551 Eastern Apurímac Quechua	aban1243 anta1256 cota1242
3l puno1238 Puno Quechua	cail1238
0f kwom1263 Kwomtari-Nai
1l nucl1593 Kwomtari	ekos1238 west2581
1l naii1241 Nai
0f piaw1238 Piawi
1l haru1245 Haruai	cent2122 nort2926 sout2946
1l pina1252 Pinai-Hagahai	luya1242 pina1253
0f nort1547 Northern Daly
1l mull1237 Mullukmulluk
1l tyar1236 Tyaraity
0f nivk1234 Nivkh
1l gily1242 Amur Nivkh	amur1242 nort2750
1l sakh1247 Nighvng	cent2402 east2373 sout3327
0f nduu1242 Ndu
1l boik1241 Boikin	cent2125 east2525 hari1250 isla1275 kuna1263 kwus1239 munj1245 west2606
1l ngal1300 Ngala
1f nucl1642
2f ambu1246
3l ambu1247 Ambulas	mapr1240 wing1239 wose1243 wose1244
3l hang1263 Hanga Hundi
2f mana1303
3l mana1298 Manambu
3l yelo1243 Yalaku
2f sawo1235
3f bund1258
4l buru1309 Burui
4l gaik1242 Gaikundi
3f sawo1234
4l iatm1242 Iatmul	nyau1244 pali1278
4l keak1239 Keak
4l sosk1235 Sos Kundi
3l koiw1243 Koiwat
3l seng1284 Sengo
0f chum1262 Chumashan
1l obis1242 Obispeño
1f sout3132
2f cent2139
3l barb1263 Barbareño
3l ines1240 Ineseño
3l puri1259 Purisimeño
3l vent1242 Ventureño
2l cruz1243 Cruzeño
0f kuli1252 Kuliak
1l ikkk1242 Ik
1f ngan1305
2l nyan1313 Nyang'i
2l sooo1256 Soo
0f chon1288 Chonan
1f cont1245
2l tehu1242 Tehuelche	tehu1245 tehu1246
2l teus1236 Teushen	teus1237 teus1238
1f insu1253
2l haus1240 Haush
2l onaa1245 Selk'nam	koyu1239 nucl1800 selk1255 selk1256 selk1257
0f dizo1235 Dizoid
1l dizi1235 Dizin
1l nayi1243 Nayi
1l shek1245 Sheko	bull1248 dors1239
0f kiow1265 Kiowa-Tanoan
1l kiow1266 Kiowa
1f tewa1261
2l ariz1237 Arizona Tewa	hano1247
2l tewa1260 Rio Grande Tewa	namb1296 pojo1241 sani1273 sanj1276 sant1421 tesu1245
1f tiwa1254
2l piro1248 Piro
2f tiwa1255
3l sout2961 Southern Tiwa	isle1245 sand1277
3f taos1246
4l picu1248 Picuris Northern Tiwa
4l nort1550 Taos Northern Tiwa	taos1236
1l jeme1245 Towa
0f soma1242 Somahai
1l momi1242 Momina
1l momu1241 Momuna
0f teme1251 Temeinic
1l nucl1339 Temein	oron1234 ummk1234
1l tese1238 Tese	keig1243 teis1234
0f iwai1246 Iwaidjan Proper
1l amar1271 Amurdak
1f cent2228
2l gari1253 Garig-Ilgar	gari1254 ilga1238
2l iwai1244 Iwaidja	iway1238
1l maun1240 Mawng
0f lenc1239 Lencan
1l lenc1242 Lenca-Honduras
1l lenc1243 Lenca-Salvador
0f kawe1237 Kawesqar
1l alac1239 Alacalufe-Austral
1f nort1506
2l alac1240 Alacalufe-Central
2l qawa1238 Qawasqar	aksa1237 tawo1245
0f kxaa1236 Kxa
1l hoaa1235 Amkoe	huaa1249 naqr1234 sasi1238
1f juku1256
2l cent2300 Central Ju
2l kung1261 North-Central Ju
2l vase1234 Northern Ju
2l juho1239 South-Eastern Ju	dzuo1238 kxau1241 noga1250
0f hara1260 Harakmbut
1l amar1274 Amarakaeri	arak1258 kisa1267
1l huac1244 Huachipaeri	aras1241 huac1245 sapi1239 toye1240
0f ticu1244 Ticuna-Yuri
1l juri1235 Juri
1l ticu1245 Ticuna
0f araf1243 Arafundi
1l anda1283 Andai	anda1288 imbo1239 kaiy1240 kupi1239 nama1271
1l awia1234 Awiakay-Karimba	awia1235 kari1320
1l nanu1240 Nanubae-Imangae	iman1240 nanb1234 wamb1260 yama1266
1l tape1242 Tapei	awim1234 imbo1240
1f uncl1510
2l meak1234 Meakambut
0f anga1289 Angan
1l anga1290 Angaataha
1f nucl1763
2f sout3130
3l anka1246 Ankave	anka1247 buuu1245 miya1257 sawu1242 wiya1238 wuna1250
3f tain1255
4l akoy1238 Akoye
4l tain1253 Tainae
2f baru1271
3l baru1267 Baruya	guli1243 nucl1457 usir1238 want1250
3l simb1255 Simbari
2f kapa1251
3l hamt1247 Hamtai	howi1238 kain1268 nucl1456 pmas1239 went1242
3l meny1245 Menya
2f nort3145
3f kama1359
4l kama1360 Kamasa
4l susu1251 Susuami
3l kawa1276 Kawacha
3l safe1240 Safeyoka	aiew1238 waja1260
2l yagw1240 Yagwoia
0f sali1255 Salishan
1l bell1243 Bella Coola	kims1241 nuxa1234 tall1255
1f coas1325
2f cent2129
3f lush1251
4l lush1252 Northern Lushootseed	skag1239 snoh1241
4l sout2965 Southern Puget Sound Salish	duwa1239 muck1238 nisq1242 puya1240 snoq1240 suqu1238
3f nort3421
4l como1259 Comox	isla1276 slia1241
4l pent1242 Pentlatch
4l sech1246 Sechelt
3f sout3394
4l halk1245 Halkomelem	cheh1245 chil1281 cowi1241 down1241 hala1255 isla1280 katz1234 kwan1290 kwik1234 lake1261 lama1301 lyac1234 musq1240 nana1260 nano1241 pene1238 pila1248 qayq1234 stzu1234 suma1276 tait1251 tsaw1234 tsle1234 upri1241
4l nook1247 Nooksack
4l squa1248 Squamish
3f stra1246
4l clal1241 Clallam	bech1239 east2823 west2897
4l stra1244 Northern Straits Salish	east2824 lumm1243 saan1246 sami1249 semi1266 song1308 sook1244 west2898
3l twan1247 Twana	quil1256 skok1240
2l till1254 Tillamook	nehe1234 nucl1798 sile1256
2f tsam1241
3f coas1311
4l lowe1427 Lower Chehalis
4l quin1251 Quinault	lowe1426
3f inla1265
4l cowl1242 Cowlitz
4l uppe1439 Upper Chehalis	oakv1234 sats1243 teni1245
1f inte1241
2f nort2948
3l lill1248 Lillooet	lowe1456 uppe1477
3f thom1244
4l shus1248 Shuswap	east2536 west2620
4l thom1243 Thompson	lytt1234 nico1264
2f sout1559
3l coeu1236 Coeur d'Alene
3l colu1241 Columbia-Wenatchi	colu1250 wena1241
3f okan1244
4f kali1307
5l kali1308 Kalispel-Pend d'Oreille	kali1309 pend1243
5l spok1245 Spokane
4l okan1243 Okanagan	colv1241 lake1256 sanp1257 sout2963
0f limi1242 Limilngan-Wulna
1l nucl1327 Limilngan
1l wuln1239 Wulna
0f afro1255 Afro-Asiatic
1f berb1260
2l awji1241 Awjilah
2l ghad1239 Ghadames	aytw1238 eltu1238
2f grea1296
3f siwi1238
4l sawk1238 Sawknah-Fogaha
4l siwi1239 Siwi
3f zena1250
4l tach1249 Chaouia of the Aures	bele1253 cent2416 east2908 tamm1234
4f moza1250
5f ouar1239
6l taga1278 Ouargli	oued1238 tari1264 tema1244
6l tema1243 Oued Righ
5l tazn1238 Sud Oranais-Gourara	gour1247 sout3056 toua1238
5l tidi1241 Tidikelt-Tuat Tamazight	tidi1242 titt1238
5l tumz1238 Tumzabt
4l tari1263 Tarifiyt-Beni-Iznasen-Eastern Middle Atlas Berber	arze1238 beni1249 beni1250 beni1251 beni1252 boqq1234 cent2333 east2803 east2804 guel1234 igze1238 kebd1234 meta1239 riff1234 sout3264 tems1234 urri1238 west2882
4l chen1266 Western Algerian Berber	beni1254 metm1234 tach1251 tame1243
4f zuar1239
5l sene1271 Sened	nucl1705 tmag1238
5l tuni1262 Tunisian-Zuwara Berber	doui1234 jerb1241
2f kaby1244
3f atla1275
4l cent2194 Central Moroccan Berber	cent2195 stan1324
4f nort3248
5l ghom1257 Ghomara
5l senh1238 Senhaja De Srair	aytb1234 ayth1234 aytm1234 ayts1234 keta1244 tagh1234 zerq1234
4l tach1250 Tachelhit	anti1248 haut1247 susi1238
3l kaby1243 Kabyle	farw1241 grea1281 less1241 tasa1242
2l nafu1238 Nafusi
2f tuar1240
3f sout3263
4l tama1365 Tamasheq	tadg1238 tadh1242 timb1263
4l tawa1286 Tawallammat Tamajaq	ioul1238 tawa1287 tawa1288
4l taya1257 Tayart Tamajeq	airr1242 tana1297
3l taha1241 Tahaggart Tamahaq	ghat1242 hogg1238
2f unun9880
3l guan1277 Guanche
2f west2724
3l tets1235 Tetserret
3l zena1248 Zenaga
1f chad1250
2f bium1280
3f hurz1242
4l mbuk1243 Mbuko
4l vame1236 Vame	dume1239 gwen1242 hurz1243 mber1261 ndre1239
3f nort3156
4l gida1247 Gidar	lamm1244
4f higi1241
5l hyaa1239 Hya
5f nkaf1238
6l bana1305 Bana	gamb1258 gili1246
6f higi1242
7l kamw1239 Kamwe
7l kiry1234 Kirya-Konzel
5l psik1239 Psikye	nucl1685 wula1250 zlen1238
4f koto1267
5l budu1265 Buduma	kuri1265 nort3049 nucl1686 sout3052
5f koto1263
6l lagw1237 Lagwan	affa1240 logo1273 logo1274
6l mser1242 Mser	gawi1244 houl1238 kabe1249 kalo1266 nucl1691
5f jina1243
6l jina1244 Jina	moee1234 muhu1242 zina1234
6l maje1243 Majera	hwal1242 kaji1238 nucl1687
5f koto1265
6f koto1268
7l afad1236 Afade
7l masl1241 Maslam	nucl1689 saoo1238
6f koto1269
7l malg1250 Malgbe	doug1242 droo1238 goul1242 mara1413 nucl1688 wali1273
7l mpad1242 Mpade	bodo1278 diga1245 maka1322 nucl1690 shoe1243 woul1238
7l ngal1301 Ngala of Lake Chad
4f lama1287
5l hdii1240 Hdi	turr1244
5l lama1288 Lamang	cent2190 dlig1238 dzub1245 ghud1238 gwoz1239 hedk1239 legh1238 nort3048 waga1267 zala1251 zala1252
5l vemg1240 Vemgo-Mabas	vemg1241 visi1243
4f marg1267
5f bura1296
6f bura1297
7l bura1292 Bura-Pabir	hyil1238 pabi1240 pela1248
7l ciba1236 Cibak
7l nggw1242 Nggwahyi
7l puta1243 Putai
6f bium1270
7f kilb1234
8l huba1236 Huba	luwa1242
8l marg1266 Marghi South
7l marg1265 Marghi Central	gula1275 gwar1244 lass1239 wurg1238
5f mand1472
6f dghw1240
7l dghw1239 Dghwede
7f gudu1253
8l cine1238 Cineni
8l gudu1252 Guduf-Gava	chen1265 chik1255 gava1240
7l gvok1239 Gvoko
6f podo1243
7l mata1306 Matal
7l park1239 Parkwa
6f wand1280
7l glav1244 Glavda	bokw1242 ngos1242 nucl1680
7f wand1281
8l malg1251 Malgwa
8l wand1278 Wandala	gama1258 gwan1267 jamp1241 kamb1315 kira1252 masf1235 maza1303 mura1277 nucl1682 ziog1238
5f mofu1249
6f meri1245
7f dugw1240
8l dugw1239 Dugwor	mike1242
8l mere1246 Merey	dugu1258
7l zulg1242 Zulgo-Gemzek	gemz1238 mine1239 zulg1243
6f mofu1250
7l mofu1248 Mofu-Gudur	dime1245 gudu1251 mass1267 moko1254 njel1238 zidi1238
7l nort3046 North Mofu	dour1242 waza1238
6f toko1243
7f mada1300
8l mada1293 Mada (Cameroon)
8l muya1243 Muyang
8l wuzl1236 Wuzlam
7l molo1266 Moloko	baka1279 melo1244
4f maro1246
5l bald1241 Baldemu
5f gizi1243
6l nort3047 North Giziga	mutu1250
6l sout3051 South Giziga	mimi1245 mutu1251 rumm1238
4f bium1279
5f musg1256
6l mbar1260 Mbara (Chad)
6l musg1254 Musgu	beeg1236 mpus1238 munj1246 munj1247 muzu1238 vulu1239
5l musk1256 Muskum
3f sout3145
4f bium1271
5f bata1320
6l baca1246 Bacama	baca1245 muly1238 opal1238 wadu1238
6l bata1314 Bata	dems1242 garo1255 jira1247 kobo1254 mala1531 ndee1246 riba1250 wadi1258 zumu1241
5f gude1247
6f gude1248
7f fali1290
8l fali1285 Fali
8l gude1246 Gude	fali1286 fali1287 fali1288 fali1289
7l jimi1254 Jimi (Cameroon)	djim1239 jimo1235 mala1532 wadi1259 zumo1247
7l zizi1238 Zizilivakan
6f nzan1241
7l holm1250 Holma
7l nzan1240 Nzanyi	dede1238 hood1240 lovi1238 maga1269 maih1239 muti1238 nggw1243 paka1255 roge1238
6f shar1250
7l shar1249 Sharwa
7l tsuv1243 Tsuvan
5l gudu1250 Gudu	kumb1278
5l ngwa1251 Ngwaba
4f bium1274
5f buwa1244
6l buwa1243 Buwal
6l gava1241 Gavar
5f daba1262
6l nucl1683 Daba	nive1238 polo1246
6l maza1304 Mazagway	kola1291 musg1253
5l mbed1242 Mbedam
5l mina1276 Mina (Cameroon)	besl1239 gamd1238 jing1267
4f mata1311
5l mafa1239 Mafa	cent2189 east2648 koza1239 ldam1238 mago1253 mavo1238 moko1255 moko1256 nucl1678 ouza1238 roua1238 soul1242 west2706
5f mefe1243
6l cuvo1236 Cuvok
6l mefe1242 Mefele	muhu1241 nucl1679 sera1269 shug1252
4l suku1272 Sukur
4f bium1275
5f east2649
6l boga1251 Boga
6l gaan1243 Ga'anda	gabi1247 nucl1684
6l hwan1240 Hwana
5f west2707
6l jara1274 Jara
6l tera1251 Tera	bura1293 nyim1251 pidl1239
3f unun9878
4l jilb1238 Jilbe
2f east2632
3f east2640
4f east2775
5l gada1262 Gadang
5f east2643
6f ndam1255
7l mire1238 Mire
7l ndam1251 Ndam	ndam1252 ndam1253
7l tuma1260 Tumak	modd1238 nucl1676
6f sarw1240
7l saru1245 Sarua
7l somr1248 Somrai
4f east2645
5f east2721
6l lele1276 Lele (Chad)
6l nanc1253 Nancere
5f east2722
6f gabr1256
7l gabr1253 Gabri
7l kimr1241 Kimre	buru1318 kimr1242 tchi1253
6l kaba1292 Kabalai	gabl1238
6l toba1280 Tobanga	gabr1254 moon1238 nucl1677
4f east2641
5l kera1255 Kera	nyim1250
5l kwan1285 Kwang	aloa1239 gaya1250 kawa1287 mind1262 mobo1238 ngam1281 nucl1675 tcha1244
3f east2633
4f bara1406
5l bare1279 Barain	cent2362 guil1240 jalk1246 komi1275
5l saka1296 Jalking
4f east2709
5f dang1275
6f birg1240
7l birg1239 Birgit	abgu1238 agra1238 dugu1257 east2639
7l mogu1251 Mogum	koff1242 mogu1252 mogu1253 mogu1254
7l tora1267 Toram
6f dang1276
7l bidi1241 Bidiyo	biga1242 gara1267 jekk1238 nalg1238 oboy1238
7l dang1274 Dangaleat	cent2187 east2637 west2704
7l miga1249 Migaama	damb1250 doga1242 gami1251 nucl1674
7f unun9877
8l jonk1238 Jonkor Bourmataguil	doug1241 musu1240
6l mabi1242 Mabire
5f mubi1247
6l kaja1254 Kajakse
6l masm1239 Masmaje
6l mubi1246 Mubi
6l zire1244 Zirenkel
4f east2710
5l mawa1270 Mawa (Chad)
5f soko1265
6f milt1242
7l boor1242 Boor
7l milt1241 Miltu
6f saba1281
7l saba1276 Saba
7l soko1263 Sokoro	beda1245 nucl1673
7l tamk1242 Tamki
5l ubii1238 Ubi
4l muku1242 Mukulu	doli1242 gugi1238 mezi1238 moki1243 mori1277 segi1242
2f masa1323
3f nort3157
4f marb1245
5l marb1239 Marba	mono1279
5l muse1242 Musey	bong1299 jara1273 leww1238 peee1242 peho1238
4f masa1329
5l gize1234 Gizey
5l hama1241 Ham
5l masa1322 Masana	bana1304 bong1298 budu1264 bugu1248 cent2188 domo1238 giza1238 guma1259 wali1272 west2705 wina1241 yagw1244
4f uncl1546
5l zuma1239 Zumaya
3f sout3146
4l mesm1239 Mesme	bero1246 zamr1238
4f peve1244
5f hede1234
6l herd1236 Herde
6l nget1241 Ngete
5l peve1243 Peve	dari1254 doee1242 lame1268
2f west2785
3f west2714
4f west2718
5l gwan1268 Gwandara	gwan1269 gwan1270 gwan1271 gwan1272 gwan1273 nimb1261
5l haus1257 Hausa	adar1242 ader1239 araw1280 arew1238 dama1277 dawr1243 east2650 gaya1252 gobi1238 hade1247 kano1249 kata1274 kats1239 kebb1238 kurf1238 nort3050 soko1264 west2719 zamf1238
4f west2799
5f west2715
6f bole1261
7l kare1348 Karekare	birk1246 jala1241 kwar1243
7f nucl1735
8f gala1265
9l gala1264 Galambu
9f kirf1234
10f giiw1237
11l daza1244 Daza	bara1395 fika1238
11l giiw1236 Giiwo
10f ngam1283
11f bola1254
12l beel1236 Beele
12l nucl1695 Bole	fika1239 gada1263
11l ngam1282 Ngamo
8f gera1247
9f gera1248
10l gera1246 Gera
10l geru1240 Geruma	duur1238 gams1239 summ1239
9f kubi1240
10l deno1239 Deno
10l kubi1239 Kubi
7f unun9876
8l bure1242 Bure
8l khol1240 Kholok	kuns1242
8l maak1236 Maaka
8l nyam1285 Nyam
6f tang1366
7l dera1248 Dera (Nigeria)	gasi1239 shan1290 shel1247
7f tang1367
8l kush1236 Kushi
8f pero1242
9l pero1241 Pero
9l piya1245 Piya-Kwonci	kwon1238 piya1246
8f tang1378
9f kwam1256
10l kutt1236 Kutto
10l kwaa1269 Kwaami
9l nucl1696 Tangale	bili1259 kalt1239 shon1256 ture1239
5f west2717
6l beln1234 Belneng
6f anga1311
7l goem1240 Goemai
7l mont1280 Montol	balt1262 nucl1699
7f tali1264
8f piap1250
9l koen1239 Koenoem
9l pyap1239 Pyapun
8l tall1250 Tal
7l yiwo1237 Yiwom
6f kofy1243
7l cakf1236 Cakfem-Mushere	chak1276 mush1239
7f kofy1244
8l jort1240 Jakattoe
8l nucl1698 Nteng
8l kofy1242 Pan	bwal1234 bwol1240 dimm1243 gwor1239 jiby1234 jipa1239 kwag1238 mirr1240
7l mish1244 Miship	doka1247
6l mwag1236 Mwaghavul	mupu1234 pany1246 taka1269
6l ngas1240 Ngas	hill1255 plai1263
4f west2716
5f fyer1240
6l fyer1241 Fyer
6l tamb1267 Tambas
5f roni1235
6l kule1247 Kulere	kamw1240 rich1238 toff1238
6l mang1417 Mangar
6f mund1337
7l duhw1236 Duhwa
7l mund1334 Mindat
6l ronn1241 Ron	bokk1242 daff1239
6l shaa1247 Sya
3f west2790
4f west2710
5l duwa1244 Duwai
5f ngiz1243
6l ngiz1242 Ngizim
6f shir1274
7l bade1248 Bade	gash1250 sout3053 west2711
7f shir1276
8l auyo1240 Auyokawa
8l tesh1239 Teshenawa
4f west2712
5l diri1259 Diri
5f nucl1830
6f warj1254
7l miya1266 Miya	dems1243 fais1241 fede1238 furs1241
7f warj1255
8l kari1316 Kariya
8l warj1253 Warji-Gala	gala1263 warj1256
6l ciwo1236 Ciwogai
6l mbur1239 Mburku
6f west2998
7l ajaw1236 Ajawa
7l paaa1242 Pa'a
7l siri1278 Siri
6l zumb1240 Zumbun
4f west2800
5f sout3161
6f bogh1240
7l bogh1241 Boghom
7f kirm1251
8l kirb1236 Kir-Balar
8l mang1416 Mangas
6f guru1272
7l guru1271 Guruntum-Mbaaru	dook1241 garr1238 gaya1251 kara1505 kuuk1242 lung1252 mbaa1250
7l jimi1255 Jimi (Nigeria)	zumo1248
7f tala1296
8l juuu1243 Ju
8f tala1298
9l tala1295 Tala
9l zang1255 Zangwal
5f sout3162
6f nort3190
7f geji1246
8l zara1252 Bu (Zaranda)
8l nucl1692 Gyaazi	bolu1244 geji1247 pelu1234
7f nyam1284
8l luri1256 Luri
8f polc1245
9l buli1260 Buli (Bauchi State)
9l polc1243 Pesse
9f zuli1234
10l lund1276 Dir-Nyamzak-Mbarimi	bara1394 dirr1240 lang1332
10l zull1239 Zul
6f sout3170
7l dass1243 Dass	durr1240 wand1279 zodi1234 zumb1241
7f zaks1240
8l dyar1234 Dyarim
8l saya1246 Saya	gamb1260 kall1245 lere1243 lusa1234 sigi1234 zaar1253 zaks1239
8l zari1242 Zari	boto1248 nucl1694
7f zeem1243
8l lush1256 Dokshi
8f nucl1831
9l dans1239 Chaari
9l nucl1693 Tulai
9l zeem1242 Zeem
1f cush1243
2f cent2193
3l awng1244 Awngi	dega1239 kunf1239 kwol1241
3f nort3158
4f nort3163
5l bili1260 Bilin
5l xamt1239 Xamtanga	kayl1240 kham1301 semy1238 tran1295
4l qima1242 Qimant	demb1239 fala1246 hwar1238 nucl1704
2l beja1238 Beja	abab1239 amar1281 beni1248 bish1251 hada1239 hade1248
2f east2699
3l daha1245 Dahalo
3f high1285
4l burj1242 Burji
4f sida1247
5f hadi1241
6f hadi1242
7l hadi1240 Hadiyya	leem1242 soro1243
7l libi1250 Libido
6f kamb1318
7l alab1254 Alaba-K'abeena
7l kamb1316 Kambaata	qebe1239 tamb1268 timb1262
5f sida1248
6l gede1246 Gedeo
6l sida1246 Sidamo
3f lowl1267
4f saho1245
5l afar1241 Afar	auss1240 baad1239 cent2192 nort3052
5l saho1246 Saho	assa1272 cent2359 dabr1234 irob1238 mini1259 nort3327 sout3314 thar1285 xazo1234
4f sout3055
5f main1283
6f omot1245
7f east2653
8f bais1247
9l bais1246 Baiso
9l jiid1238 Jiiddu
8f daba1261
9l daba1260 Dabarre	iroo1238 nucl1703
9l tunn1238 Tunni
8l giri1245 Girirra
8f karr1237
9l awee1242 Aweer	badd1234 bire1234 cent2334 jara1277 kije1234 kili1272 nucl1772 safa1247 sout3265
9l garr1259 Garre
8l maay1238 Maay	afhe1238
8l rend1243 Rendille
8l soma1255 Somali	afas1238 bena1268 dego1238 nort3051 ogad1238
7f west2723
8l arbo1245 Arbore
8l daas1238 Daasanach
8l elmo1238 El Molo
6f nucl1701
7f kons1242
8f gido1236
9l buss1239 Bussa
9l dira1242 Dirasha
8l kons1243 Konso
7f nucl1736
8f cent2302
9f cent2303
10l bora1271 Borana-Arsi-Guji Oromo	arsi1238 bora1272 gabr1255 guji1239 kere1294 saku1238 sala1277 yaab1234
10l orma1241 Orma	muny1242 nucl1702 waat1239
9f sout3218
10l east2652 Eastern Oromo	bare1280 nort3272 raya1242 well1239
10l waat1238 Waata
8l west2721 West Central Oromo	mech1243 tule1250 west2722
5f tran1283
6f dull1239
7l gaww1239 Ale-Gawwada	dihi1238 gerg1238 gobe1239 goll1242 goro1271 hars1238
7l tsam1247 Tsamai
6l yaak1241 Yaaku
3f unun9873
4l boon1242 Boon
2f sout3054
3l aasa1238 Aasax
3f grea1305
4l kwad1248 Kw'adza
4f west2720
5l buru1320 Burunge
5f nort3164
6l alag1248 Alagwa
6f iraq1240
7l goro1270 Gorowa
7l iraq1241 Iraqw	asaa1238
1f egyp1245
2l copt1239 Coptic	akhm1237 boha1242 fayy1237 lyco1237 midd1332 oldc1247 oxyr1237 sahi1241 uppe1445
2l egyp1246 Egyptian (Ancient)	arch1248 demo1234 late1256 midd1369 olde1242
1f semi1276
2f east2678
3l akka1240 Akkadian	assy1242 diya1235 earl1248 late1257 midd1370 midd1371 neoa1235 neob1234 olda1247 olda1248 oldb1249
3l ebla1238 Eblaite
2f uncl1507
3l amor1239 Amorite
2f west2786
3f cent2236
4f arab1394
5l anci1245 Ancient North Arabian	dada1236 duma1255 hasa1249 hism1236 safa1245 taym1240
5f arab1395
6f arab1393
7l hadr1236 Hadrami Arabic
7l hija1235 Hijazi Arabic	coas1310 nort3136 sout3118 vall1257
7f jude1277
8l jude1267 Judeo-Yemeni Arabic	aden1242 beda1249 habb1238 sana1296
8l sana1295 Sanaani Arabic
7f nort3402
8l baha1259 Baharna Arabic
8f dhof1236
9l dhof1235 Dhofari Arabic
9l shih1239 Ru'us al-Jibal
8l gulf1241 Gulf Arabic	alha1241 alha1242 bahr1247 kham1298 kuwa1251 nort3138 sout3120 zuba1242
8l najd1235 Najdi Arabic	almu1234 aniz1234 arid1234 cent2224 cent2323 najr1234 nort3137 qasi1234 sout3119
8l oman1239 Omani Arabic
7l taiz1242 Ta'izzi-Adeni Arabic	aden1241 taiz1243
6f east2729
7f cent2410
8l taji1248 Tajiki Arabic	balk1259 buxa1234
8f xora1234
9l khor1274 Khorasan Arabic	arab1400 kham1303 sara1352 zirk1234
9l uzbe1248 Qashqa-Darya Arabic	qama1234 qash1241
7l meso1252 Gilit Mesopotamian Arabic	anat1256 euph1238 koli1251 tigr1275
7f qelt1235
8l jude1266 Judeo-Iraqi Arabic
8l nort3142 North Mesopotamian Arabic	anat1261 azex1234 diya1234 euph1239 kosa1252 kozl1234 mard1246 mard1247 mard1248 mard1249 mosu1235 siir1234 tigr1278
6f egyp1251
7l east2690 Eastern Egyptian Bedawi Arabic	nort3130 nort3131 nucl1707 sout3112
7f egyp1254
8l egyp1253 Egyptian Arabic	bihe1234 buru1324 cair1238 cent2361 daqa1234 east2848 east2849 farw1237 hele1238 manz1244 nort3132 nort3335 sout3113 sout3322 west2938
8l said1239 Saidi Arabic	asyu1234 asyu1235 beri1256 esna1234 gina1240 midd1342 nagh1239 sout3323 sout3324 sout3325 uppe1453 west2939
8f suda1235
9l chad1249 Chadian Arabic	bath1248 char1283
9f east2897
10l nubi1253 Nubi
10l suda1237 South Sudanese Creole Arabic
10l suda1236 Sudanese Arabic	jaal1238 khar1296 nort3133 shuk1244 west2773
6f leva1239
7l cypr1248 Cypriot Arabic
7l nort3139 Levantine Arabic	alep1241 beqa1238 cili1234 fell1238 iqli1238 jdai1238 mada1297 nort3140 nort3141 said1240 sout3121 sout3122 sout3123 stan1323 sunn1238
6f nort3191
7l alge1239 Algerian Arabic	algi1247 cons1245 oran1236
7l alge1240 Algerian Saharan Arabic
7l hass1238 Hassaniyya
7l jude1265 Judeo-Moroccan Arabic	kjal1234 wqal1234
7l jude1264 Judeo-Tripolitanian Arabic
7l liby1240 Libyan Arabic	east2691 sout3116 trip1239 west2774
7f malt1259
8l malt1254 Maltese	gozo1238 port1290 rura1249 rura1250 rura1251 stan1322 zurr1238
8l tuni1259 Tunisian Arabic	alge1241 jude1263 nort3135 sahi1245 sfax1238 sout3114 sout3115 tuni1260 tuni1261
7f moro1295
8l anda1287 Andalusian Arabic
8l moro1292 Moroccan Arabic	fezm1238 jebl1238 marr1264 oujd1238 raba1252 sout3117 tang1371
6l stan1318 Standard Arabic	clas1259 sicu1235
4f nort3165
5f aram1259
6f impe1236
7l impe1235 Imperial Aramaic (700-300 BCE)
7f midd1367
8f east2680
9f cent2217
10f boht1239
11l boht1238 Gardabani Bohtan Neo-Aramaic
11l hert1241 Hertevin	hert1242 jine1238 umra1238
10f nort3241
11l assy1241 Assyrian Neo-Aramaic	anha1242 arad1238 bazz1238 bena1272 cent2218 chri1234 daud1238 dezz1235 gava1245 inis1238 iran1268 jilu1238 lewi1238 lowe1435 marb1243 noch1239 nort3096 quds1238 sala1281 sapn1238 sipu1244 sold1238 tall1254 terg1238 tina1254 tkhu1242 uppe1449 urmi1249 urmi1250 vann1248 west2765
11l chal1275 Chaldean Neo-Aramaic	alqo1238 bart1242 chri1235 chri1236 chri1237 chri1238 diho1238 erbi1235 mang1421 mosu1234 sena1268 shir1272 sule1246 sule1247 telk1238 tisq1238
11l jewi1240 Jewish Babylonian Aramaic (ca. 200-1200 CE)
11f nort3242
12l barz1241 Barzani Jewish Neo-Aramaic	barz1242 biji1250 sand1282 shah1261
12l lish1247 Lishana Deni	amad1244 atru1243 bara1398 beta1257 chal1276 cizr1234 dohu1239 nerw1238 shuk1240 zakh1247
11f tran1290
12l hula1244 Hulaulá	kere1298 sana1291 saqi1238 sule1243
12l lish1246 Lishán Didán	anat1252 maha1304 nagh1238 nort3098 salm1240 sout3077 ushn1238
12f sout3213
13l koys1242 Koy Sanjaq Jewish Neo-Aramaic
13l lish1245 Lishanid Noshan	arbe1239 dobe1242 east2682 koys1241 nort3097 qala1238 rany1242 rust1238 rwan1245 shaq1238 sout3076 west2766
10f turo1240
11l mlah1239 Mlahsô
11l turo1239 Turoyo	anhi1238 iwar1238 kfar1238 midi1241 midy1238 rait1238
9l clas1252 Classical Syriac	east2681 west2764
9f mand1468
10l clas1253 Classical Mandaic
10l nucl1706 Neo-Mandaic	ahwa1239 iraq1245 shus1252
8l midd1366 Middle Aramaic	dead1234 hatr1234 naba1259 palm1242
8f west2815
9l late1255 Late Palestinian Aramaic	chri1239 gali1269 pale1261 sama1314 sama1316
9l west2763 Western Neo-Aramaic	bakh1251 juba1242 malu1250
6l olda1245 Old Aramaic-Sam'alian	olda1246 sama1317
5f cana1267
6f hebr1246
7l anci1244 Ancient Hebrew	ammo1234 bibl1238 edom1234 moab1234
7l hebr1245 Modern Hebrew	orie1241 stan1314
7l sama1313 Samaritan
6f ugar1239
7f phoe1238
8l phoe1239 Phoenician
8l puni1241 Punic	neop1239
7l ugar1238 Ugaritic
4f sayh1236
5l hadr1235 Hadrami
5l mina1279 Minaean
5f mode1270
6l faif1234 Faifi
6l jaba1234 Jabal Razih
5l qata1238 Qatabanian
5l saba1279 Sabaic
3f ethi1244
4l geez1241 Geez
4f sout3078
5f amha1244
6l amha1245 Amharic	addi1235 gojj1234 gond1266 shoa1235 woll1236
6l argo1244 Argobba
5f hara1270
6l hara1271 Harari
6f silt1239
7l silt1240 Silt'e
7l wola1253 Wolane
6l zayy1238 Zay
5f oute1258
6f ngro1237
7l gafa1240 Gafat
7l kist1241 Kistane	dobi1240 gali1268 sodd1242
6f ttgr1237
7l mesq1240 Mesqan
7f inor1239
8l inor1238 Inoric	eneg1238 ener1234 gyet1241 inor1240
8l mesm1243 Mesmes
7l seba1251 Sebat Bet Gurage	chah1248 ezha1238 gume1239 gura1260 muhe1234
4f tigr1277
5l daha1247 Dahalik
5l tigr1270 Tigre	3adt1234 alga1234 beni1253 betg1234 cent2338 gend1251 haba1239 mans1267 mary1234 mary1235 mash1273 mass1268 nort3292 sout3273 zula1234
4l tigr1271 Tigrinya	nort3336 sout3326
3f mode1252
4f east2766
5l sheh1240 Jibbali	cent2214 kuri1269 west2759
5l soqo1240 Soqotri	abda1238 cent2215 nort3090 nort3091 nort3092 sout3075 west2760
4f hoby1243
5l hoby1242 Hobyót
5f west2859
6l bath1244 Bathari
6l hars1241 Harsusi
6l mehr1241 Mehri	east2679 nagd1238 west2761 west2936
0f rash1249 Rashad
1l tago1246 Tagoi	more1254 nucl1449 orig1235 tuma1247
1l tega1236 Tegali	nucl1243 rash1248
0f cadd1255 Caddoan
1l cadd1256 Caddo
1f nort2950
2f pawn1252
3l kits1249 Kitsai
3f pawn1253
4l arik1262 Arikara
4l pawn1254 Pawnee	skir1238 sout2966
2l wich1260 Wichita	tawa1277 waco1239
0f east2386 Eastern Jebel
1f akak1254
2l akaa1242 Aka
2l kelo1246 Kelo	beni1241 nucl1342
2l molo1257 Molo
1l gaam1241 Gaam	buwa1239 buwa1245 kuku1284 kula1276 kula1286 soda1238
0p unat1236 Unattested
1l apot1235 Apoto
1f araw1288
2l agav1236 Agavotaguerra
2l agua1251 Aguano
2l mara1408 Marawan
1f araw1289
2l hima1247 Himarimã
1l arus1242 Arusha
1f atla1280
2l dekk1240 Dek
2l dung1254 Dungu
2l esum1241 Esuma
2l kaiv1238 Kaivi
2l mala1471 Mala (Nigeria)
2l nshi1235 Nshi
2l ruma1250 Ruma
2l shuw1238 Shuwa-Zamani
2l tumi1238 Tumi
2l vono1238 Vono
2l ware1252 Ware
1f aust1312
2l sors1239 Sorsogon Ayta
2l taya1256 Tayabas Ayta near Lucena City in Western Quezon
2l vill1242 Villa Viciosa Agta
1f barb1268
2l barb1242 Barbacoas
1f cari1285
2l kara1475 Karahawyana
1f choc1284
2l arma1244 Arma
2l runa1235 Runa
1f drav1252
2l agar1251 Agariya
2l naga1399 Nagarchal
2l pard1245 Pardhan
1l flec1235 Flecheiros
1l giyu1238 Giyug
1l gual1239 Guale
1l hara1272 Harappan
1f indo1329
2l bade1240 Badeshi
1l isol1239 Isolado do Tanaru
1f iwai1249
2l mana1248 Manangkari
1l juma1248 Jumano
1l kwis1235 Kwisi
1l lumb1237 Lumbee
1f mang1435
2l yugu1250 Yugul
1l mawa1236 Mawa (Nigeria)
1l miar1236 Miarrã
1l moks1249 Moksela
1f namb1301
2l alap1235 Alapmunte
2l tawe1235 Tawendê
2l yala1242 Yalakalore
2l yele1238 Yelelihre
1l palu1237 Palumata
1f pama1255
2l wikk1239 Wik-Keyangan
1l pank1235 Pankararé
1f pano1260
2l kont1246 Kontanáwa
2l mayo1267 Mayo (Brazil)
2l papa1263 Papavô
2l pisa1244 Pisabo
2l shin1267 Shinabo
2l xipi1238 Xipináwa
1l rerb1235 Rer Bare
1l sent1241 Sentinel
1l sors1241 Sorsorian
1f toro1259
2l ware1254 Wares
1l trem1235 Tremembé
1l truk1242 Truká
1f tupi1286
2l more1262 Morerebi
2l tuku1240 Tukumanféd
1f umbu1259
2l ngur1260 Ngurmbur
1l wako1235 Wakoná
1l wasu1238 Wasu
1l weyt1237 Weyto
1f worr1238
2l gulu1236 Gulunggulu
1l yama1265 Yamasee
0f yeni1252 Yeniseian
1l arin1243 Arin
1l kott1239 Kott-Assan
1f nort2746
2l kett1243 Ket	cent2358 nort3323 sout3307
2l yugh1239 Yugh
1l pump1237 Pumpokol
0f tuuu1241 Tuu
1f kwii1241
2l xamm1241 /Xam	acht1239 aliw1234 burg1247 cole1234 nuus1234 oran1264 stra1247
2f east2867
3l gane1238 !Gã!ne
3l xegw1238 //Xegwi
3l vaal1235 Vaal-Orange	bosh1244 kuee1238 sero1239
2f nuuu1241
3l dans1240 Danster !Ui	kaaa1239 kxau1242
3l nngg1234 N||ng	ngke1238 nuuu1242
1f huaa1247
2l lowe1407 Lower-Nosop	auni1244 kiha1240 xati1238
2f taaa1242
3l huaa1248 East Taa
3l xooo1239 West !Xoon	ngue1242
0f mand1469 Mande
1f east2697
2f bisa1265
3l biss1248 Bissa	bara1365 bark1245 lebi1240 lere1242
3f samo1302
4f busa1252
5f boko1265
6l boko1266 Boko (Benin)
6l boko1267 Bokobaru	kaia1244 vill1241
6l busa1253 Busa	illo1238 newb1246 wawa1248
5f kyen1241
6l kyen1242 Kyenga
6l shan1282 Shanga
4f mand1437
5l maty1235 Matya Samo
5l maya1281 Maya Samo	bang1362 boun1244 gomb1251 kiem1238
5l sout2844 Southern Samo	toma1246
2f sout3140
3f guro1245
4f guro1246
5f dant1235
6l dann1241 Dan	biad1234 blon1234 blow1238 dhoo1234 east2794 gaan1244 gama1259 gbap1234 gble1234 gwaa1240 gwee1242 kaad1239 kada1293 klad1234 lood1234 lowe1406 nucl1770 rive1259 saan1247 slen1234 teed1234 uppe1420 vain1234 waod1234 west2877 west2878 yiid1234 yizu1234 yoon1234
6f tour1245
7l gooa1234 Goo
7l tour1242 Toura (Côte d'Ivoire)	booo1257 guse1238 gweo1238 naoo1238 waad1238 yili1249
5f guro1247
6l guro1248 Guro
6l yaou1238 Yaouré	bhoo1238 klan1243 taan1239 yaan1242 yooo1238
4l mann1248 Mann
3f nwab1239
4f beng1285
5f beng1291
6l beng1286 Beng
6l ngen1256 Ngen of Djonkro
5l gagu1242 Gban	boka1250 bokw1238 ndaa1238 tuka1245
4f unun9970
5l gbin1239 Gbin
4f wanm1243
5l mwan1250 Mwan
5l wann1242 Wan	kemu1238 miam1251
1f west2780
2f mand1431
3f cent2047
4f mand1432
5f jogo1241
6f jeri1241
7l jalk1242 Jalkunan
7l jeri1242 Jeli
6f jogo1242
7l ligb1244 Ligbi	atum1238 bung1267 dwer1238 gyog1238 hwel1241 ntol1238
7l tonj1246 Tonjon
5f mand1433
6f mand1434
7f mand1435
8f east2425
9l bamb1269 Bambara	bele1249 gana1273 sann1238 sego1238 sika1260 somo1238 stan1305
9l bolo1266 Bolon	blac1270 whit1268
9l dyul1238 Dyula	diou1238 kong1292 tagb1257
9f mane1267
10l east2426 Eastern Maninkakan	aman1263 booo1256 koul1238 wasu1254
10f kony1252
11l kony1250 Konyanka Maninka
11l many1261 Manya
10l sank1253 Sankaran Maninka
9f mani1303
10f koro1315
11l koro1306 Koro (Côte d'Ivoire)
11l koya1253 Koyaga	nigb1238 nucl1446 saga1263 siak1238
10l maho1249 Mahou	bara1364 fina1241 koro1307 maho1250 tene1247
10l woje1238 Wojenaka	bodo1274 nafa1259 odie1238 sien1239 toud1238 vand1244 wasu1257
10l woro1256 Worodougou	kani1280 kara1485 woro1257
9l mark1256 Marka	gass1238 noun1238 safa1244
8f west2499
9f kita1248
10l kago1248 Kagoro
10l kita1249 Kita Maninkakan	fula1270
9l mand1436 Mandinka
9f xaso1239
10l jaha1245 Jahanka
10l west2500 Western Maninkakan	keni1246 nyox1238
10l xaas1235 Xaasongaxango
7f nucl1445
8l kura1250 Kuranko	barr1248 mank1254 mong1339 neyy1238 nien1238 samb1317 seng1279
8l lele1266 Lele (Guinea)	kass1249 koun1238 tang1346 yomb1246
8f mixi1243
9l kaka1265 Kakabe	cent2366 cent2367 kank1246 kuru1312 wure1234
9l mixi1241 Mixifore
6f vaik1238
7l kono1268 Kono (Sierra Leone)	cent2048 nort2821
7l vaii1241 Vai
4f susu1249
5l susu1250 Susu
5l yalu1240 Yalunka	firi1238 musa1264 suli1238
3f sout2842
4f kpel1252
5l guin1254 Guinea Kpelle
5l kono1267 Kono (Guinea)
5l libe1247 Liberia Kpelle
4f mend1263
5f loma1259
6l loma1260 Loma (Liberia)	bulu1252 bund1255 gizi1238 wubo1238 ziem1238
6l toma1245 Toma	cent2376 fasa1234 guin1261 koim1234 lula1234 sout3340 veke1234 woib1234 woim1234 yala1268 ziye1234
5f mend1264
6f band1351
7l band1352 Bandi	hasa1248 hemb1243 luka1238 taha1240 wawa1247 wulu1242
7l zial1235 Zialo
6f mend1265
7l loko1255 Loko	buya1246 gben1242 koya1250 laia1241 libi1245 magb1238 nagb1238 ngoa1238 ribb1238 sand1272
7l mend1266 Mende (Sierra Leone)	kooo1243 kpaa1243 sewa1250 waan1239
2f samo1308
3f duun1243
4f bobo1253
5l nort2819 Northern Bobo Madaré	jere1245 kuko1238 kure1239 sank1252 tank1238 yaba1247
5l sout2840 Southern Bobo Madaré	beng1283 sogo1245 syaa1239 syab1238 vore1241 zara1248
4f duun1244
5f samo1309
6f duun1245
7l bank1258 Bankagooma
7l duun1242 Duungooma
7l dzuu1241 Dzùùngoo	dzuu1242 kpan1247
7l kpee1234 Kpeego
6l seek1238 Seeku	nort2820 sout2841
5l jowu1238 Jowulu
3f soni1257
4f bozo1252
5l hain1253 Hainyaxo Bozo
5f nucl1444
6l jena1242 Jenaama Bozo	debo1238 koro1305 koty1238 pond1250
6f tibo1240
7l tiem1235 Tiemacèwè Bozo
7l tiey1235 Tiéyaxo Bozo
4f soni1258
5l sini1242 Sininkere
5l soni1259 Soninke	azer1256 gady1242 kinb1238 xenq1238
0f namb1299 Nambiquaran
1f namb1300
2f nort3153
3l mama1278 Mamaindé
3f roos1235
4l lako1248 Lakondê
4l latu1238 Latundê
4l tawa1278 Tawandê
2l sout2994 Southern Nambikuára	alat1246 gale1260 haha1244 halo1239 khit1238 mand1447 sara1330 saxw1243 serr1256 waik1245 waka1281 wasu1258
1l saba1268 Sabanê
0f skoo1245 Sko
1l kris1246 I'saka
1f skou1238
2f lago1243
3l wara1302 Bauni	bara1405 pouu1234
3l boun1246 Bouni-Bobe	boun1247 nori1242
3l unii1234 Uni	orok1271 orot1240
2f serr1253
3l puar1240 Puare
3f rawo1243
4l rawo1244 Rawo
4l womo1238 Womo-Sumararu	suma1274 womo1239
2f skou1239
3f east2892
4l leit1234 Leitre
4f west2992
5l vani1248 Vanimo	dumo1240 dusu1279
5l wutu1244 Wutung	musu1243 nucl1820 nyao1234 sang1347 wutu1245 wutu1246
3l nucl1634 Skou
0f saha1256 Saharan
1f east2432
2l zagh1240 Beria	anka1245 diro1234 dorr1249 kobe1242 kube1243 tuba1275 wagi1247
2l bert1249 Berti
1f west2505
2f kanu1279
3f kane1244
4l kane1243 Kanembu	kark1257 mand1438 maoo1245 ngur1265
4l tarj1235 Tarjumo
3f kanu1281
4f east2718
5l bilm1238 Bilma-Mowar Kanuri	bezz1234 bilm1239 bilm1240 dowo1234 fach1238 mova1237 mowo1238
5l cent2050 Central Kanuri	fada1240 guvj1238 kaga1254 kway1242 lare1248 ngaz1239 njes1238 yerw1238
5l tuma1248 Tumari Kanuri	kaba1282 kuba1250 sugu1242 tuma1249
4l mang1399 Manga-Dagera Kanuri	daga1273 mang1400
2f tebu1238
3l daza1242 Dazaga	azza1238 nucl1450
3l teda1241 Tedaga	kech1245
0f yawa1259 Yawa-Saweru
1l sawe1240 Saweru
1l nucl1454 Yawa	cent2052 east2434 nort2825 sout2846 west2509
0f mani1293 Maningrida
1f bure1238
2l bura1267 Burarra	gunn1247 gunn1248 gunn1249
2l gura1252 Guragone
1f nakk1234
2l djee1236 Djeebbana
2l naka1260 Nakara
0f tsim1258 Tsimshian
1f nish1242
2l gitx1241 Gitxsan	gits1238 nucl1650
2l nisg1240 Nisga'a
1l nucl1649 Southern-Coastal Tsimshian	coas1300 sout2962
0f tung1282 Tungusic
1f orok1264
2l nana1257 Nanai	akan1248 bici1234 bolo1269 cent2414 dzhu1239 gari1257 lowe1464 saka1304 sama1318 torg1246
2f ulch1242
3l orok1265 Orok	poro1251 valn1238
3l ulch1241 Ulch
1f manc1250
2l jurc1239 Jurchen
2f manc1251
3l manc1252 Manchu	alec1238 bala1242 jing1263 lali1241
3l xibe1242 Xibe	aigu1239 ibuc1234 ilan1234 sibe1252
1f nort3417
2f cent2235
3l kile1243 Kilen	kila1238 sung1269 ussu1239
3f oroc1249
4l oroc1248 Oroch	kjak1239 namu1247 oric1239 tezz1239
4l udih1248 Udihe	anju1241 biki1239 iman1239 khor1273 khun1260 sama1298 sikh1239
2f nort3147
3l even1259 Evenki	amur1244 aolu1238 bare1281 barg1253 chen1257 chul1247 east2846 hail1248 hiss1234 huih1238 hush1235 ilim1234 manc1253 mori1265 nonn1235 nort3334 ongk1234 sakh1246 sibe1251 solo1263 sout3321 uchu1234 viti1244 yerb1234
3f ewen1234
4l arma1243 Arman
4l even1260 Even	alla1250 berj1234 east2811 indi1257 kamc1242 koly1246 lamu1253 midd1358 moma1245 okho1239 olaa1239 sakk1240 tjug1234 tomp1241 uppe1414 west2887
3f negi1246
4l kuro1242 Kur-Urmi
4l negi1245 Negidal	nizo1239 sama1299 verk1237
3l oroq1238 Oroqen	bira1250 gank1239 heil1245 nort3333 shen1253 west2935
0f peba1241 Peba-Yagua
1f peba1242
2l peba1243 Peba
2l yame1242 Yameo
1l yagu1244 Yagua
0f nakh1245 Nakh-Daghestanian
1f dagh1238
2f avar1255
3f andi1254
4f akhv1240
5l akhv1239 Northern Akhvakh	axax1234 nort3330
5l sout3319 Southern Akhvakh	cego1234 ratl1234 tlja1234
4l andi1255 Andi	andi1258 asha1245 chan1330 gaga1250 gunx1234 kvan1238 lowe1465 muni1255 rikv1238 uppe1485 zilo1238
4f bagv1240
5l bagv1239 Bagvalal	kvan1243 tlis1238 tlon1242
5l tind1238 Tindi	angi1241 tind1245
4f botl1243
5l botl1242 Botlikh	miar1237 nucl1323
5l ghod1238 Godoberi	zibi1241 zilo1241
4l cham1309 Chamalal	gady1241 gakv1238 gakv1239 giga1238
4l kara1474 Karata-Tukita	anch1238 arsh1235 chab1242 kara1516 kara1517 mash1276 nizh1235 rach1240 rats1239 sjuk1235 toki1238
3l avar1256 Avar	ancu1238 anda1281 baca1241 batl1238 hidd1238 kara1473 kaxi1241 kele1253 kunz1243 sala1265 shul1242 unti1238 zaka1239 zaqa1242
3f tsez1239
4f east2368
5l bezh1248 Bezhta	khoc1238 nucl1322 tlya1238
5l hunz1247 Hunzib
4f west2429
5l hinu1240 Hinuq
5l khva1239 Khwarshi-Inkhoqwari	inxo1238 xvar1237
5l dido1241 Tsez	asak1234 elbo1234 kide1234 kide1235 moko1257 nucl1785 saga1261 shap1241 shay1234
2f darg1242
3l chir1284 Chirag
3l kuba1248 Kubachi
3l darg1241 North-Central Dargwa	akus1238 aqus1234 cuda1238 dejb1238 gaps1234 kada1294 mege1234 mugi1235 muir1238 mure1236 nort3280 nucl1774 uppe1462 urax1238 xarb1238
3f sout3260
4l kajt1238 Kajtak
4l sout3261 Southwestern Dargwa	amux1234 icar1234 khud1234 qunq1234 sanz1247 sanz1248 sirh1234 sirz1237 uppe1463
2l khin1240 Khinalug
2l lakk1252 Lak	asht1245 kumu1246 vicx1238 vixl1238
2f lezg1248
3l arch1244 Archi
3f nucl1321
4f east2790
5f east2367
6f aghu1259
7f aghu1260
8l aghu1253 Aghul	agul1244 cirx1234 fite1234 gekx1238 hupp1234 kere1281
8l kosh1245 Qushan Aghul
7l lezg1247 Lezgian	akht1238 anyx1238 gark1239 gjun1238 kiur1238 kuba1249 quba1246 stal1238
6l taba1259 Tabasaran	nort3393 sout2752
5f udia1235
6l aghw1237 Aghwan
6l udii1243 Udi	nidz1238 oghu1245 okto1238
4f sout2753
5l budu1248 Budukh	budu1249 yerg1242
5l kryt1240 Kryz	alyk1238 dzhe1238 hapu1234 isma1234 kryz1238 xapu1238
4f west2428
5l rutu1240 Rutul	borc1243 ixre1238 shin1265
5l tsak1249 Tsakhur	kirm1249 miki1243 misl1238
1f nakh1246
2l bats1242 Bats
2f chec1244
3l chec1245 Chechen	itum1244 melk1240 plos1238
3l ingu1240 Ingush
0p arti1236 Artificial Language
1l afri1275 Afrihili
1l bala1318 Balaybalan
1l blis1239 Blissymbols
1l brit1244 Brithenig
1l dutt1234 Dutton World Speedwords
1f efat1240
2l efat1235 Efatese
1l eska1234 Eskayan
1f espe1236
2l espe1235 Esperanto
2l idoo1234 Ido
1l inte1261 Interglossa
1l inte1239 Interlingua (International Auxiliary Language Association)
1l inte1262 Interlingue
1l inte1260 Interlingue (Occidental)
1l inte1263 Interslavic zonal constructed language
1l klin1234 Klingon
1l kota1280 Kotava
1l lada1245 Ladakhi Sign
1l ling1267 Lingua Franca Nova
1l lojb1234 Lojban
1l laad1235 Láadan
1l nkoa1234 N'Ko
1l neoa1234 Neo (Artificial Language)
1l novi1234 Novial
1l pala1356 Palawa Kani
1l quen1234 Quenya
1l renn1236 Rennellese Sign Language
1l roma1338 Romanova
1l sind1281 Sindarin
1l talo1253 Talossan
1l toki1239 Toki Pona
1l vola1234 Volapük
0f west1503 Western Tasmanian
1l port1278 Port Sorell
1f west2205
2l nort3415 Northwestern Tasmanian	circ1241 macq1234 robb1234 west3002
2l sout3391 Southwestern Tasmanian
0f chap1271 Chapacuran
1f more1263
2f more1264
3f nucl1662
4l iten1243 Itene	itor1239
4l kuyu1236 Kuyubi
3l tora1263 Torá
2f wari1269
3f urup1244
4l urup1245 Urupa
4l yaru1257 Yaru
3f wanh1234
4l wany1246 Wanyam
4f wari1267
5l orow1243 Oro Win
5l wari1268 Wari'
1f tapa1264
2l chap1269 Chapakura
2f kite1239
3l kite1237 Kitemoka
3l nape1237 Napeca
1f unun9892
2l roco1235 Rocorona
0f nort1442 North-Eastern Tasmanian
1l benl1235 Ben-Lomond-Cape-Portland
1l neta1235 North Midlands Tasmanian
0f chuk1271 Chukotko-Kamchatkan
1f chuk1272
2l alut1245 Alutor	alut1246 kara1472 pala1340
2f rkor1234
3l chuk1273 Chukchi	chau1261 enmy1238 enur1238 nunl1238 peve1239 uell1238 xaty1242 yanr1238
3f jkor1234
4l kere1280 Kerek	khat1250 main1271 majn1234 xaty1241
4l kory1246 Koryak	apok1238 cavc1238 itka1238 kame1251 pare1268
1f kamc1243
2l east2812 Northeast Itelmen	east2813 ukaa1244
2l sout3274 South Itelmen
2l itel1242 West Itelmen	seda1263 xajr1238
0f ijoi1239 Ijoid
1l defa1248 Defaka
1f ijoo1239
2f east2383
3f kaki1245
4f kaki1246
5l iban1261 Ibani
5l kala1381 Kalabari
5l kiri1254 Kirike
4l nkor1239 Nkoroo
3l sout2774 Southeast Ijo	akas1241 nemb1238
2f west2446
3f inla1259
4f bise1239
5l bise1238 Biseni
5l okod1238 Okodia
4l orum1241 Oruma
3l izon1238 Izon	apoi1238 arog1238 basa1277 bumo1235 east2384 east2385 egbe1244 ekpe1250 furu1238 gbar1235 iduw1238 ikib1238 kabo1240 kolo1262 kolu1244 kumb1269 mein1238 ogbe1244 ogbo1241 ogul1238 oper1238 opor1245 opor1246 oyia1238 tuom1235 west2447 west2448
0f koma1264 Koman
1f opuu1238
2f dana1255
3l buld1238 Dana
3l opuu1239 Opo	biko1241 bilu1246 bilu1247 kusg1238 modi1234 pame1261 pame1262 pila1247
2f twam1235
3l komo1258 Komo (Sudan-Ethiopia)
3l uduk1239 Uduk	bony1234 chal1268 nort3337 yabu1235
1l kwam1249 Gwama	high1291 lowl1272
0f algi1248 Algic
1f algo1256
2f algo1257
3f arap1273
4f arap1280
5l arap1274 Arapaho
5l gros1243 Gros Ventre
4l nawa1259 Nawathinehena
3l chey1247 Cheyenne
3f cree1271
4l atik1240 Atikamekw
4f cree1272
5l moos1236 Moose Cree
5l nort1552 Northern East Cree
5f plai1264
6l mich1243 Heritage Michif
6l plai1258 Plains Cree	nort2960 nucl1654 west2629
5l sout2978 Southern East Cree
5l swam1239 Swampy Cree	east2541 west2628
5l wood1236 Woods Cree
4l mont1268 Montagnais	east2540 west2627
4l nask1242 Naskapi	east2539 west2626
3f east2700
4l caro1243 Carolina Algonquian
4f dela1253
5f comm1246
6l muns1251 Munsee
6l unam1242 Unami
5f mahi1250
6l loup1245 Loup B
6l mahi1248 Mahican	stoc1240 west3003
4f mari1452
5f nort3414
6f aben1250
7l east2544 Eastern Abenaki	peno1243
7l west2630 Western Abenaki
6f micm1234
7l male1292 Malecite-Passamaquoddy	male1293 pass1249
7l mikm1235 Mi'kmaq	nort2962 sout2979
5f sout3237
6l loup1243 Nipmuck
6l wamp1249 Wampanoag
6f west2999
7l mohe1244 Mohegan-Montauk-Narragansett	east2904 mont1269 narr1280 pequ1242
7l wamp1250 Wampano	naug1234 quir1246 unqu1234
4f nant1248
5l nant1249 Nanticoke
5l pisc1239 Piscataway
4l powh1243 Powhatan
3f east2765
4f foxx1245
5l kick1244 Kickapoo
5l mesk1242 Meskwaki	mesk1243 sacc1239
4l miam1252 Miami	nucl1653 peor1238
4f ojib1240
5f ojib1241
6f nucl1723
7f cent2252
8l cent2136 Central Ojibwa
8l chip1241 Chippewa	cent2135 minn1250 redl1238 turt1236 uppe1274
8l east2542 Eastern Ojibwa
7f nort3181
8l nort2961 Northwestern Ojibwa	alba1270 bere1251 lacs1238 lake1257 rain1239
8l west1510 Western Ojibwa
6l otta1242 Ottawa
6f seve1242
7l algo1255 Algonquin	mini1254 nort3290
7l seve1240 Severn Ojibwa	bigt1234 deer1234 seve1241 wini1244
5l pota1247 Potawatomi
4l shaw1249 Shawnee
3l meno1252 Menominee
2l siks1238 Siksika	bloo1239 pieg1239
1l wiyo1248 Wiyot
1l yuro1248 Yurok
0f anim1240 Anim
1f inla1262
2l ipik1244 Ipiko
2f west2867
3f hoya1236
4l hoia1235 Hoia Hoia-Ukusi-Koperami
4l hoya1235 Hoyahoya-Matakaia
3l mahi1249 Mahigi
3l mina1274 Minanibai-Foia Foia
3l muba1238 Mubami
1f mari1437
2f boaz1244
3l kuni1265 Kuni-Boazi	aewa1238 ingi1242 khoa1239 kuni1266 seng1283 wama1248
3l zima1244 Zimakani	bagw1238 deaa1242 nucl1623
2f nucl1621
3l bian1251 Bian Marind
3l nucl1622 Marind	cent2332 gawi1240 hali1245 sout2944 tuge1242
2f yaqa1245
3l wark1247 Warkay-Bipim
3l yaqa1246 Yaqay	bapa1239 namb1294 obam1239
1f tiri1259
2l abom1238 Abom
2f nucl1713
3l bara1378 Baramu
3l bitu1242 Bitur
3l maka1315 Makayam	giri1244
3l were1244 Were
0f maba1274 Maban
1f maba1275
2f maba1276
3f nucl1441
4l kara1484 Karanga	bakh1247 kash1279 koni1260 nucl1442
4l kend1253 Kendeje	fara1237 yaal1238
4l maba1277 Maba (Chad)	abka1238 dond1248 kaja1248 keli1249 kodo1238 kuji1238 mala1389 mand1428 mand1429 nyab1256 oule1238
4l marf1238 Marfa
3f masa1301
4l nucl1440 Masalit	darf1238 nort2818 nyal1251 sout2839 west2497
4l mass1262 Massalat
4l surb1238 Surbakhal
2f rung1257
3l kibe1241 Kibet	dage1243 murr1262 nucl1439
3l rung1258 Runga
1l mimi1241 Mimi-Nachtigal
0f tequ1244 Tequistlatecan
1f east2878
2l lowl1260 Lowland Oaxaca Chontal
2l tequ1245 Tequistlateco Chontal
1l high1242 Highland Oaxaca Chontal
0f taik1256 Tai-Kadai
1f hlai1238
2l jiam1236 Jiamao
2f nucl1241
3l cunn1236 Cun-Nadou	fawn1234 nado1234
3l hlai1239 Hlai	bend1238 haaa1237 meif1236 qiii1237
1f kada1291
2f east2365
3f buya1244
4f nort2744
5l emab1235 E'ma Buyang
5l ennn1243 En
5l lang1316 Langnian Buyang
4l yero1238 Yerong-Southern Buyang
3l qabi1235 Pubiao-Qabiao
2f sout3143
3f paha1254
4l baha1256 Baha Buyang
4l laha1250 Laha (Viet Nam)
3f west2798
4f gaui1234
5l gauu1234 Gau
5f gela1265
6l qaua1234 Central Gelao-Qau	qauu1238 wanz1234
6f nort3188
7f ahou1236
8l aoua1234 A'ou	aouu1238 hong1242
8l redg1235 Red Gelao
7l gela1264 Gelao Mulao
6f sout2749
7l whit1267 Duoluo Gelao	duol1238 judu1234
7l gree1278 Hagei Gelao	sanc1245 wuch1237 zhen1240
4f lach1247
5l lach1248 Lachi	lipu1241 lipu1242
5l whit1266 White Lachi
1f kamt1241
2f daic1238
3f beic1239
4l jizh1234 Jizhao
4f ling1270
5l qion1238 Eastern Ong-Be	chan1328 laoc1234 long1419 long1420 long1421 shis1234
5l ling1262 Western Ong-Be	huan1254 jial1234 linc1241 mani1307 meil1234 qiao1234 xiny1235
3f daic1237
4f cent2251
5f deba1238
6l minz1236 Minz Zhuang
6l nong1247 Nong Zhuang
6l nung1283 Nung (Viet Nam)	gian1240 khen1242 nung1284 nung1285 nung1286 nung1287 nung1288 nung1289 xuon1238
6l yang1286 Yang Zhuang
5f wenm1239
6l caol1238 Cao Lan
6l daiz1235 Dai Zhuang
6f sapa1255
7f sout3184
8f sout2743
9f chia1264
10f blac1269
11l taid1247 Tai Dam
11l thai1259 Thai Song
10f redt1235
11l taid1249 Tai Daeng-Meuay	taid1253 taym1239
11f taim1254
12l taid1248 Tai Do-Mene-Yo	nyaw1245 taid1252 taim1250
12l taip1250 Tai Pao
11l tayt1241 Tày Tac
10f whit1265
11l padi1241 Pa Di
11l taid1250 Tai Dón
11l tait1248 Tai Thanh
9l kuan1246 Kuan
9f shan1276
10f sout2744
11l shan1277 Shan	koka1237 taim1251
11f wudi1241
12l taih1246 Tai Hongjin
12l taiy1242 Tai Ya
11f yuan1245
12l khun1259 Khün
12l nort2740 Northern Thai	band1336 nann1238 taiw1246
10f assa1264
11l ahom1240 Ahom
11f assa1276
12l kham1290 Khamti	assa1265 nort2738 sink1243
12l kham1291 Khamyang
11f moga1251
12f assa1275
13l aito1238 Aiton
13l phak1238 Phake
12l tail1248 Tai Laing
11f nort2739
12f luey1235
13l luuu1242 Lü	luee1235 shan1298 tail1247
13l yong1277 Yong
12l tain1252 Tai Nüa	deho1238 taip1249 yong1278
11f uncl1540
12l turu1249 Turung
9l tayk1238 Tay Khang
8f sput1235
9f laot1235
10l laoo1244 Lao	laok1241 laok1242 luan1257 paks1238 sava1243 vien1239
10f sako1234
11l nort2741 Northeastern Thai	cent2011 nort2742 sout2745
11l yoyy1238 Yoy
10l sout2746 Southern Thai	takb1238 thai1260
10l thai1261 Thai	khor1272
9f siam1241
10l phut1244 Phu Thai
10l phua1239 Phuan
7l tays1238 Tày Sa Pa
6l tsun1242 Ts'ün-Lao
6l tayy1238 Tày	cent2012 east2364 nort2743 sout2747 tayb1242 tayt1242
4f nort3326
5f nort3180
6f nort3189
7l bouy1240 Bouyei	giay1234 hezh1245 qian1260 qian1265 qian1266
7l guib1245 Guibei Zhuang
7f hong1247
8l liuq1235 Liuqian Zhuang
8f west3011
9l cent2009 Central Hongshuihe Zhuang
9l east2363 Eastern Hongshuihe Zhuang
7f lian1261
8l lian1252 Lianshan Zhuang
8l liuj1238 Liujiang Zhuang
7f unun9894
8l eeee1240 E
7f yeiz1235
8l guib1244 Guibian Zhuang
8l qiub1238 Qiubei Zhuang
7l youj1238 Youjiang Zhuang
6f yong1274
7l yong1276 Yongbei Zhuang
7l yong1275 Yongnan Zhuang
6l zuoj1238 Zuojiang Zhuang
5l saek1240 Saek	atsa1243 beuk1234 kham1289 naka1259 namo1251 teun1243 west3013
2f kams1241
3f mula1252
4f kami1255
5l lian1256 Lianmin Yao
5f nort2734
6l caom1238 Cao Miao
6l nort2735 Northern Dong
5l naxi1247 Nuoxi Yao
5l sout2741 Southern Dong
4l mula1253 Mulam
3f then1235
4f maon1239
5f maka1300
6l aich1238 Ai-Cham	boya1241 diee1238
6l makc1235 Mak (China)	chii1238 chin1463 hwaa1238 lyoo1238 makk1244
5f maon1240
6l chad1240 Chadong
6l maon1241 Maonan
5l suii1243 Sui	anya1244 pand1262 sand1270
4l tenn1245 T'en	hedo1238 hexi1238 huis1238
2f lakk1237
3f biao1257
4l daga1277 Dagang-Baoshan-Liangcun
4l biao1253 Shidong Biao
4l yong1283 Yonggu Biao
3l lakk1238 Lakkia
0f khoe1240 Khoe-Kwadi
1f khoe1241
2f khoe1242
3f nort3245
4l haio1238 Hai//om-Akhoe	akho1238 hain1254 kedi1239
4l nama1264 Nama (Namibia)	cent2051 dama1270 gims1238 nama1265 nami1255 sesf1238
3f sout3214
4l kora1292 Korana	eini1234 gysi1234 kora1299 uppe1468
4l xiri1242 Xiri
2f nonk1236
3f ostk1235
4l shua1254 Shua	aiye1242 cara1246 dani1286 deti1240 gana1276 nook1246 oree1238 shua1255 tshi1238 xais1238
4f tshw1239
5l tsoa1238 Northern Tshwa	gaba1234 tcir1234 tjwa1234
5l kuaa1238 Southern Tshwa	cuat1240 kuaa1239 tsua1234
3l tsix1234 Ts'ixa
3f west2506
4f kxoe1242
5l anii1246 //Ani
5l kxoe1243 Kxoe	anii1247 buga1248 buma1245 kxoe1244 xokx1238 xomk1238
4f naro1248
5f anaa1239
6l gana1274 //Gana	domk1238 gaak1238 gana1275 khes1242
6l gwii1239 /Gwi	khut1242
5l naro1249 Naro	ging1242 qabe1238 tsao1238
1l kwad1244 Kwadi	zoro1243
0f ainu1252 Ainu
1f hokk1250
2l ainu1240 Hokkaido Ainu	hokk1243 tara1248
2l kuri1271 Kuril Ainu
1l sakh1245 Sakhalin Ainu
0f wali1264 Walioic
1f pais1239
2l peii1238 Pei
2l nucl1453 Walio
1l tuwa1242 Tuwari
1l yawi1238 Yawiyo
0p spee1234 Speech Register
1f atla1282
2l agbi1234 Agbirigba
2l labi1244 La'bi
2l mede1238 Medefidrin
1f basq1267
2l erro1240 Erromintxela
1f indo1335
2l adur1234 Adurgari
2l loma1235 Lomavren
2l ngat1248 Ngatik Men's Creole
2f scan1239
3l tavr1235 Tavringer Romani
3l trav1236 Traveller Norwegian
2l sebs1234 Seb Seliyer
2l trav1237 Traveller Danish
2l tsot1242 Tsotsitaal
1f iris1254
2l shel1236 Shelta
1f quec1390
2l call1235 Callawalla
1f zulu1249
2l camt1236 Camtho
0f suki1244 Suki-Gogodala
1f gogo1264
2f ariw1234
3l arii1243 Ari
3l waru1267 Waruna
2l gogo1265 Gogodala
1l suki1245 Suki
0f bain1263 Baining
1l kair1267 Kairak
1l mali1284 Mali
1l qaqe1238 Qaqet
1l simb1259 Simbali
1f unun9989
2l mako1250 Makolkol
1l urap1240 Ura (Papua New Guinea)
0f nyim1244 Nyimang
1l afit1238 Afitti
1l amas1236 Ama (Sudan)
0f kart1248 Kartvelian
1f geor1252
2f geor1253
3l nucl1302 Georgian	adzh1238 cent2387 east2870 fere1244 guri1246 imer1247 imer1248 imer1249 imer1250 ingi1240 jude1258 kaxe1238 lowe1457 lowe1458 mesk1241 moxe1238 mtiu1238 nort3381 nort3382 psha1238 rach1238 sout3358 tian1239 tush1241 uppe1478 uppe1479 xevs1238
3l oldg1234 Old Georgian
2f zann1245
3l lazz1240 Laz	atin1240 chxa1238 samu1241 sena1260 vice1240 west2932 xopa1238
3l ming1252 Mingrelian	samu1244 sena1272
1l svan1243 Svan	lash1242 lent1241 lowe1397 uppe1407
0f cari1283 Cariban
1l apal1257 Apalaí
1f guia1242
2l gali1262 Galibi Carib	mura1272 taba1267 tyre1237
2f maqu1239
3l wayu1242 Wayumara
3l maqu1238 Ye'kwana	mait1253 mayo1265
2l palm1241 Palmela
2f tara1324
3l cari1279 Carijona
3f tiri1260
4l akur1238 Akurio
4l paux1235 Pauxi
4l trio1238 Trió	pian1242
2f uncl1520
3l yaoa1239 Yaio
2f waya1272
3l tive1236 Tiverighotto
3l waya1269 Wayana	rucu1237 uruc1241
1f kuik1245
2f nucl1656
3l kuik1246 Kuikúro-Kalapálo
3l mati1253 Matipuhy	nahu1343 nucl1657
2l pime1237 Pimenteira
1f yukp1242
2l opon1234 Opón-Carare
2f yukp1243
3l japr1238 Japrería
3l yukp1241 Yukpa	cano1239 rioc1237 riom1237 rion1245 yrap1237
1f paru1239
2l kaxu1237 Kaxuiâna	cunu1237 decu1237 ihur1237 pawi1238
2f waiw1245
3l hixk1239 Hixkaryána	hixk1240 xere1241
3l waiw1244 Waiwai	kata1269 tuna1234
1f peko1235
2l baka1277 Bakairí
2f xing1247
3l ikpe1245 Ikpeng
3f para1326
4l apia1247 Apiaka-Tocantins
4l yaru1255 Yarumá
3l para1310 Pará Arára
1f vene1261
2f mapo1244
3f coas1302
4l chai1253 Chaima
4l cuma1240 Cumanagoto
3f mapo1245
4l mapo1246 Mapoyo
4l pemo1245 Pémono
4l yaba1248 Yabarana	cura1242 woki1237
3f para1308
4l para1309 Paravilhana
4l paux1236 Pauxiana
4l sapa1254 Sapara
3l tama1338 Tamanaku
2f pemo1246
3l enap1235 Panare
3f pemo1247
4f kapo1251
5l akaw1239 Akawaio-Ingariko	akaw1241 inga1250
5l pata1262 Patamona
4l macu1259 Macushi
4l pemo1248 Pemon	arec1238 cama1252 taul1252 taur1239
1f yawa1262
2l bona1255 Bonari
2l waim1253 Waimiri-Atroari	atru1239 jawa1240 waim1254
0f chin1490 Chinookan
1l kath1253 Kathlamet
1f lowe1438
2l chin1286 Clatsop-Shoalwater Chinook	klat1237 shoa1234
2l chin1272 Creolized Grand Ronde Chinook Jargon
1l wasc1239 Upper Chinook	clac1236 wasc1240
0f marr1257 Marrku-Wurrugu
1l marg1251 Margu
1l wurr1238 Wurrugu
0f aust1307 Austronesian
1f atay1246
2l atay1247 Atayal	kles1234 matu1265 mayr1237 nort3427 nucl1836 nucl1837 plna1234 skik1234 sout3404 sqol1237 suli1239
2l taro1264 Seediq	teke1282 teru1237 teud1237
1l bunu1267 Bunun	cent2105 nort2902 sout2930 taki1251 taki1252 taki1253 tako1237
1f east2493
2f cent2103
3l amis1246 Amis	cent2104 nata1254 sout2929 tava1241
3l saki1247 Sakizaya
2f nort2900
3l basa1287 Basay	lina1245 trob1237
3l kava1241 Kavalan	kare1340
3l keta1243 Ketangalan
2l sira1267 Sirayaic	lama1281 maka1313 nucl1578 pang1293 taiv1237
1f mala1545
2f aruu1241
3f batu1262
4l batu1258 Batuley
4l mari1430 Mariri
3f cent2309
4f dobe1243
5l dobe1238 Dobel	nort2862 sout2888 stra1243
5l koba1240 Koba	sout2887
4l lola1248 Lola	nucl1524 wara1297
4l lora1237 Lorang
4l mano1275 Manombai
3l east2465 East Tarangan
3f kare1350
4l bara1367 Barakai	mesi1244 nucl1523
4l kare1339 Karey
3f ujir1238
4f kola1292
5l kola1285 Kola
5l komp1237 Kompane
4l ujir1237 Ujir
3l west2538 West Tarangan	nort2861 sout2886
2l atii1237 Ati	baro1255 mala1492
2f bali1277
3l bali1278 Balinese	high1274 lowl1258 nusa1244
3f sasa1248
4l sasa1249 Sasak	kuto1237 meno1251 mria1237 ngen1254 nget1237
4l sumb1241 Sumbawa
2f basa1291
3l basa1286 Basap	bera1265 duma1254 kara1491 mang1439
3f grea1283
4f bari1287
5l ampa1239 Ampanang
5l tunj1244 Tunjung	nucl1551 pahu1239 tunj1245 tunj1246
4l dusu1271 Dusun Deyah
4l dusu1269 Dusun Malang	baya1259 nucl1554
4f nort2888
5l lawa1257 Lawangan	ajuh1237 bako1253 bant1290 banu1239 bawu1237 benu1246 kali1303 kara1490 lawa1258 lola1251 mant1269 njum1237 pasi1257 pura1256 puru1263 tuwa1244
5l tawo1243 Tawoyan
4f nort2891
5l kohi1250 Kohin
5l otda1235 Ot Danum	doho1239 kado1243 otba1239 otba1240 otmu1237 otol1237 ottu1237 sara1328 seba1249 ulua1243
5l sian1254 Siang	muru1269 nucl1556
4f sama1302
5l inab1237 Inabaknon
5f sulu1242
6f born1254
7l indo1317 Indonesian Bajau	jamp1237 jaya1244 kajo1241 mata1285 poso1238 roti1238 same1241 sula1246 tong1327 tong1328 wall1258
7l mapu1244 Mapun
7l west2560 West Coast Bajau	bang1367 kawa1280 kota1276 papa1267 pita1245 puta1239 sand1274
6f inne1244
7l bala1311 Balangingi	daon1242 kabi1262 luta1238 nucl1552 sibu1253 sibu1254
7l cent2092 Central Sama	dila1238
7l sout2918 Southern Sama	baja1260 baja1261 baja1262 baja1263 bali1281 bong1288 lami1238 lang1326 obia1237 sama1303 sapa1252 sibu1255 siku1243 simu1237 sita1237 tand1255 ubia1237
6l pang1291 Pangutaran Sama
5l yaka1277 Yakan
4f sout2921
5l baku1263 Bakumpai	meng1268 nucl1555
5l ngaj1237 Ngaju	baam1237 mant1270 pulo1241
4f sout2919
5l dusu1267 Dusun Witu	dusu1268 nucl1553
5f maan1240
6l maan1238 Ma'anyan	dusu1270 sami1248 siho1237
6l paku1239 Paku
5f mala1537
6f nort3196
7f cent2382
8l plat1254 Plateau Malagasy	anta1259 anta1260 bets1235 beza1235 meri1243 siha1244 tana1285
8l sout2920 Southern Betsimisaraka Malagasy
7l bush1250 Kibosy Kiantalaotsy-Majunga	kian1236 maju1234
7f nort3207
8l anta1255 Antankarana Malagasy	kibu1236 main1284
8f tsim1259
9l nort2890 Northern Betsimisaraka Malagasy
9l tsim1257 Tsimihety Malagasy
6f sout3174
7f sout3346
8f nucl1799
9f inla1273
10f bara1407
11l bara1369 Bara Malagasy
11l tano1246 Tanosy Malagasy
10f saka1299
11l masi1268 Masikoro Malagasy	masi1273 mike1243 vezo1235
11l saka1291 West Malagasy Sakalava
9l maha1309 Mahafaly-Antanalana Malagasy	anta1262 maha1311
8l tesa1236 Tesaka Malagasy	anta1261 zafi1234
7l tand1256 Tandroy Malagasy
2f bata1315
3l ibat1238 Ibatan	babu1242 basc1238 sout2903
3f yami1257
4l ivat1242 Itbayat
4l yami1254 Yami
2f bili1253
3l gian1241 Giangan
3f tbol1241
4f blaa1241
5l koro1310 Koronadal Blaan
5l sara1326 Sarangani Blaan
4l tbol1240 Tboli	cent2081 sout2904 west2549
3l tiru1241 Tiruray
2f bima1248
3l bima1247 Bima	dong1302 kolo1266 mboj1237 nucl1518 tolo1256
3f flor1239
4l keda1252 Kedang
4f lama1293
5l alor1247 Alorese
5f flor1242
6l lama1277 Lamaholot	baip1234 bama1253 east2807 lewo1248 lewo1249 lewo1250 lewo1251 nucl1534 tanj1250 waib1246 west2542 west2543
6l lewo1244 Lewotobi
6l puka1244 Pukaunu
5f nort3216
6l adon1237 Adonara	botu1239 dulh1234 east2469 east2470 horo1249 kiwa1252 lama1298 waiw1246 wata1254 west2544
6l ilea1237 Ile Ape	nort2868 sout2897
5l lama1278 Peripheral Lembata	bela1261 kawe1241 lama1299 lama1300 leba1240 merd1234 mula1255 sout3267 wuak1234
4f lama1294
5f levu1240
6l levu1239 Central Lembata-Lewokukun	cent2336 kali1300 lewo1247 nucl1535
6l sout2896 Eastern Atadei
5l west2541 West Lembata	imul1234 laba1242 lewo1245 lewo1246 ming1256
4f lama1297
5l lama1279 Lamatuka
5l lewo1243 Lewo Eleng
4l sika1262 Sika	sara1324 sikk1243 tana1283
3f flor1240
4f flor1241
5f ngad1265
6f ngad1266
7f ende1245
8f ende1247
9l ende1246 Ende	mauk1239 nang1264
9l lioo1240 Li'o	east2840 west2925
8f nage1238
9l keoo1238 Kéo
9l nage1237 Nage	cent2355 east2838 ngao1245
7f ngad1267
8l namu1249 Namut-Nginamanu	namu1248 ngin1248
8l ngad1261 Ngad'a	baja1259 cent2074 east2464 sout2884
8l rong1269 Rongga
6l palu1252 Palu'e
5f mang1430
6l kepo1237 Kepo'
6l komo1261 Komodo
6f mang1436
7l mang1405 Manggarai	cent2073 east2463 west2536 west2537
7l riun1237 Riung	leng1264 nggo1234 nggo1235
6l remb1250 Rembong-Wangka	nucl1516 wang1298
6f waer1238
7l waer1237 Kolor
7l rajo1237 Rajong
4f sumb1242
5f hawu1234
6l dhao1237 Dhao
6l sabu1255 Hawu	liae1237 mesa1246 raij1237 seba1248 timu1261
5f sumb1243
6f kamb1320
7f cent2307
8l anak1240 Anakalang
8l bali1287 Baliledu-Buawa	bali1288 pond1252
8l wanu1241 Wanukaka	nucl1520 ruaa1237
7l kamb1299 Kambera	kana1287 lewa1240 mang1406 melo1243 nucl1521 sout2885 umar1237
7l mamb1305 Mamboru
6f kodi1251
7l ngga1239 Garo (Sumba)
7l kodi1247 Kodi	kodi1248 kodi1249
6f wewe1239
7l lamb1273 Lamboya
7l weje1237 Wewewa	laul1237 laur1249 mbuk1241 nucl1519 tana1282 velu1239 waib1245 weye1237
3l sang1334 Sangar
2f cele1242
3f grea1299
4f east2488
5f salu1251
6f east2491
7l bala1315 Balantak
7l bang1368 Banggai	east2492 west2570
6f tali1261
7l kada1286 Kadai
7l tali1262 Taliabu	mana1296 mang1407 pada1258
6f west2571
7l andi1257 Andio
7f salu1252
8f batu1263
9l batu1260 Batui
9l salu1253 Saluan
8l bobo1255 Bobongko
5f sout2928
6f bung1268
7f east2489
8f east2490
9l baho1237 Bahonsuai
9l bung1269 Bungku	land1259 nucl1571 rout1237 tore1237 tula1253 waia1242
9l koro1311 Koroni
9l kuli1254 Kulisusu
9l mori1268 Mori Bawah	karo1300 nahi1237 peta1246 soro1239 tamb1255
9l talo1252 Taloki
9l wawo1239 Wawonii	menu1237 nucl1570
8l moro1287 Moronene	kaba1285 pole1241 rumb1240 wita1237
7f west2566
8f inte1258
9l mori1269 Mori Atas	aiko1237
9l pado1242 Padoe
9l toma1248 Tomadino
8f west2567
9l kode1237 Kodeoha
9l raha1237 Rahambuu
9l tola1247 Tolaki	aser1237 kona1243 koni1261 laiw1239 meko1237 nori1241 tamb1256 wiwi1237
9l waru1266 Waru	lalo1239 nucl1572
6f muna1246
7f nucl1573
8f buto1237
9l ciac1237 Cia-Cia	bura1274 holi1240 kaes1237 kond1301 masi1269 nucl1575 samp1253 taki1249 wabu1242 wali1265
9f east2751
10l kumb1274 Kumbewaha
10l lasa1237 Lasalimu
8f muni1256
9l buso1238 Busoa
9f muni1259
10l kaim1241 Kaimbulawa	kamb1301 lant1240
10f west2847
11l kiok1239 Kioko	kamb1300 nucl1574
11l liab1237 Liabuku
11l muna1247 Muna	buru1305 gula1271 guuu1237 kaba1286 kada1289 kali1305 kato1242 kato1243 laku1237 laom1238 lawa1259 lawa1260 lawe1237 lowu1241 mawa1264 sala1271 siom1237 stan1308 tiwo1237 tobe1250 topa1240 tung1291 wale1246
11l panc1247 Pancana	kale1247 kapo1248 labu1251
7f tuka1246
8l bone1254 Bonerate	karo1301 nucl1576
8f tuka1247
9l tuka1248 Tukang Besi North	kale1248 wanc1239
9l tuka1249 Tukang Besi South	bino1238 tome1238
4f tomi1242
5f nort2897
6l dond1249 Dondo
6l lauj1238 Lauje	ampi1237
6l tomi1243 Tomini
5f sout2925
6l bala1314 Balaesang
6l damp1237 Dampelas
6l pend1242 Pendau
6l taje1237 Taje
6l taji1246 Tajio
3f kail1255
4f nort2898
5f kail1254
6f comm1248
7l bara1371 Baras
7l daak1235 Da'a Kaili	daaa1238 inde1241
7l ledo1238 Ledo Kaili	adoo1237 doii1242 edoo1240 ijaa1237 ledo1237 raii1238 raio1237 taaa1243 tado1247 tara1318
7l unde1235 Unde Kaili
6f kula1284
7l moma1242 Moma
7l lind1248 Tado-Lindu	lind1249 tado1246
6l sedo1237 Sedoa
5f pamo1251
6l pamo1252 Pamona	ampa1240 laiw1240 lake1263 lala1271 poso1239 puum1234 rapa1246 sino1247 toba1283 toko1244 topa1242
6l tomb1245 Tombelala
5l topo1243 Topoiyo
5f umas1234
6l saru1242 Sarudu	kulu1257 nunu1251
6l umaa1242 Uma	bana1291 beng1288 kant1250 sout2927 toba1267 tole1238 wina1237
4f wotu1239
5f isla1281
6f kala1393
7l kala1394 Kalao
7l laiy1246 Laiyolo	bara1372 nucl1577
6f woli1240
7l kama1364 Kamaru
7l woli1241 Wolio
5l wotu1240 Wotu
2f cent2080
3l remo1247 Hatang Kayi
3l pamp1243 Pampanga
3f samb1319
4f abel1234
5l aben1249 Abenlen Ayta
5l boto1242 Botolan Sambal	ayta1251 samb1320
4l amba1267 Ambala Ayta
4l bata1297 Bataan Ayta
4f maga1270
5l maga1263 Mag-Anchi Ayta
5l magi1241 Mag-Indi Ayta
4f tina1255
5l boli1256 Bolinao
5l tina1248 Tinà Sambal	ibaa1241 masi1267 sant1416
2f west2945
3f west2547
4l kema1243 Kemak	nogo1237 nucl1540
4l tuku1254 Tukudede	keha1237 nucl1539
3l mamb1306 Mambae	dama1271 lole1240 mamb1307 manu1259
3l wela1235 Welaun	leoh1234 raiu1234
2l cham1312 Chamorro	nucl1565 rota1237
2f east2712
3f ocea1241
4f admi1239
5f east2459
6f manu1262
7f east2460
8l andr1248 Andra-Hus
8f koro1314
9l lele1270 Lele (Papua New Guinea)	sabo1241
9l bowa1234 Manus Koro	koro1309 papi1254
9l nali1245 Nali	okro1237
9l tita1241 Titan
8f kurt1251
9l eree1241 Ere
9l kele1258 Kele (Papua New Guinea)
9f kurt1252
10l eluu1241 Elu
10l kurt1250 Kurti
8l leip1237 Leipon
8l pona1250 Ponam
7f moko1244
8l loni1238 Loniu
8l moke1240 Mokerang
7l pakt1239 Pak-Tong	pakk1242 tong1326
7f west2533
8f west2848
9l bipi1237 Bipi
9l herm1237 Hermit
9l nyin1250 Nyindrou	babo1242
9l sori1242 Sori-Harengan	hare1242 sori1243
8f west2849
9f liku1245
10l kheh1237 Khehek	buch1237 dreh1238 leve1237
10l liku1243 Likum
9l mond1265 Mondropolon
9l tulu1259 Tulu-Bohuai	bohu1238 keli1250 tulu1260
6f sout2879
7l lenk1247 Lenkau
7f loup1244
8l louu1245 Lou	reii1237
8l balu1257 Paluai	balu1258 pamm1243
7l naun1237 Nauna
7l penc1239 Penchal
5f west2532
6f anch1239
7l kani1282 Kaniet
7l kani1283 Kaniet-Dempwolff
6l seim1238 Seimat
6l wuvu1239 Wuvulu-Aua	auaa1241 wuvu1240
4f cent2060
5l rotu1241 Rotuman
5f east2445
6f east2446
7l laua1243 Lauan	lauu1248 vanu1243
7f nucl1823
8l gone1237 Gone Dau
8f viwa1234
9l fiji1243 Fijian	bauu1243 cent2061 east2898 kada1285 lutu1234 nadr1234 naim1234 namo1250 nort2842 nort2843 nucl1825 sout2863 sout2864 waid1240 west2514
9l loma1261 Lomaiviti
6f poly1242
7f nucl1485
8l anut1237 Anuta
8l east2447 East Futuna
8f east2758
9l wall1257 East Uvean
9l niua1240 Niuafo'ou
9l niua1241 Niuatoputapu
8f elli1239
9f puka1245
10l puka1242 Pukapuka
10f samo1310
11l samo1305 Samoan
11l toke1240 Tokelau
9l tuva1244 Tuvalu	nort2844 sout2865
8f nort3246
9f nort3235
10l kapi1249 Kapingamarangi
10l nuku1260 Nukuoro
9f solo1260
10f cent2298
11f cent2299
12l onto1237 Luangiua	luan1260 pela1243
12f taku1258
13l nuku1258 Nukumanu
13l nuku1259 Nukuria
13l taku1257 Takuu
11f east2449
12f east2895
13f fare1245
14l mang1401 Mangareva
14l rapa1244 Rapanui
13f marq1246
14l nort2845 North Marquesan	hatu1243 nuku1261 uahu1237 uapo1237
14l sout2866 South Marquesan	fatu1237 hiva1242 tahu1239
12f east2896
13l hawa1245 Hawaiian
13f sout3383
14l rapa1245 Mangaia-Old Rapa	mang1402 oldr1239
14f maor1247
15l maor1246 Maori	bayo1258 east2850 ngaa1242 ngaa1243 ngaa1244 nort2846 roto1247 sout2867 tara1315 teau1234 waik1246 wang1297 west2940
15l mori1267 Moriori
14l penr1237 Māngarongaro
14l raka1237 Rakahanga-Manihiki
14l raro1241 Southern Cook Island Maori	aitu1237 atiu1237 mauk1238 miti1242 raro1242
14f tahi1244
15l aust1304 Austral	raiv1237 rima1237 ruru1237 tubu1240
15l tahi1242 Tahitian
14l tuam1242 Tuamotuan	fang1249 mara1400 napu1240 para1305 reao1237 tapu1238 vahi1237
10l sika1261 Sikaiana
8l renn1242 Rennell-Bellona	mung1270 mung1271
8l tiko1237 Tikopia
8l pile1238 Vaeakau-Taumako	auaa1240 mate1237 nucl1486 nuka1241 nupa1238 taum1237
8f vanu1245
9l emae1237 Emae
9f mele1252
10l futu1245 Futuna-Aniwa	aniw1237 west2515
10l mele1250 Mele-Fila	fila1237 mele1251
9l west2516 West Uvean
7f tong1324
8l niue1239 Niuean
8l tong1325 Tonga (Tonga Islands)
5f west2518
6l namo1248 Namosi-Naitasiri-Serua	bati1252 nale1237 tuba1276
6l west2519 Western Viti Levu-Yasawas Fijian	nadr1235 nucl1487 waya1268
4f micr1243
5f cent2276
6l gilb1244 Gilbertese	bana1287 nuii1237
6f west2844
7f pona1247
8f pona1248
9l moki1238 Mokilese
9l ping1243 Pingelapese
9l pohn1238 Pohnpeian	kiti1240 pona1249 sapw1237
8f truk1243
9f nucl1749
10f cent2290
11f east2764
12f mort1238
13l chuu1238 Chuukese	east2441 fayi1237
13l mort1237 Mortlockese	lowe1410 midm1238 uppe1422
12f pulu1244
13l poll1238 Pollapese
13l pulu1242 Puluwatese	nucl1478 pula1265 pulu1243
11f sata1238
12f macr1274
13l caro1242 Carolinian
13f muri1261
14l paaf1237 Pááfang
14l tana1281 Tanapag
13l namo1247 Namonuito
12l sata1237 Satawalese
10l mapi1250 Mapia
10l wole1240 Woleaian	lamo1243 nucl1479
9f west2855
10f sons1245
11l sons1242 Sonsorol	pulo1240 sons1243
11l tobi1238 Tobian
10l ulit1238 Ulithian
7l mars1254 Marshallese	rali1241 rata1243
5f kosr1239
6l kosr1238 Kosraean	lelu1237 male1285
6l naur1243 Nauru
4f nort3195
5f cent2269
6f ambr1240
7l lonw1238 Lonwolwol
7l nort2839 North Ambrym	maga1262 olal1237
7f port1292
8l orko1234 Orkon-Fanbak
8f port1293
9l dalk1234 Dalkalaen
9f sout3403
10l port1286 Daakie
10l daka1243 Dakaka	sesi1237
7l sout2859 Southeast Ambrym	aset1235 endu1237 mele1255 pena1262 tave1241 toak1237
6f epie1239
7f efat1236
8f nort3222
9l lele1267 Lelepa
9l nort2836 North Efate	buni1246 emau1237 liva1239 ngun1274 paun1240 sesa1243
8f sout3196
9l eton1255 Eton (Vanuatu)	eton1256 pang1289
9l sout2856 Nafsan
7f epii1237
8f baki1243
9l baki1244 Baki
9l bier1244 Bierebo
8f bier1245
9l bier1246 Bieria	nucl1480 vovo1238
9l maii1238 Maii
8f lame1259
9l lame1260 Lamenu
9l lewo1242 Lewo	mate1259 tasi1237
6f mala1539
7f east2753
8f cent2315
9l aulu1238 Aulua	boin1237 ones1240
9l burm1263 Burmbar
9f sout3239
10l bwen1239 Bwenelang
10l mask1242 Maskelynes
10f nasv1235
11l nasv1234 Nasvang
11l nisv1234 Nisvai
10f port1295
11l avok1244 Avok
11l axam1237 Axamb
11l port1285 Port Sandwich
9f unua1238
10l rere1240 Rerep	tism1237
10l unua1237 Unua	bush1248
8l urip1239 Uripiv-Wala-Rano-Atchin	atch1238 urip1240 wala1267
7f nort3223
8l malu1245 Malua-Tepërav	espi1235 malu1254
8f nort3230
9f boto1250
10l mpot1241 Mpotovoro
10l vaoo1237 Vao-Vovo
9l nese1235 Nese	alov1235 mata1314 naha1266 naji1240 njav1234 vovo1240
7f west2871
8f cent2316
9l lare1249 Larevat
9l litz1237 Naman
9l vinm1237 Neve'ei	wini1242
9l ling1265 Neverver
8f peri1262
9f nind1243
10l nati1244 Nati
10l labo1244 Ninde
9f nort3261
10l bign1238 Big Nambas
10l mara1399 Maragus
10l maee1241 Tirax	nort2837
9f sout3240
10l katb1237 Avava	bang1376 niva1239 nivi1234 umbr1254
10l dixo1238 Dixon Reef
10l lete1241 Letemboi-Repanbitip	lete1242 repa1237
10l nasa1240 Nasarian
10l navw1234 Navwien
10f sout3197
11l malf1237 Na'ahai	orie1237
11l sout2857 Nahavaq
10f uncl1500
11f niti1250
12l niti1249 Nitita
12l vivt1234 Vivti
6l nama1268 Namakura	buni1245 maku1276 mata1250 tong1322 tong1323
6l paam1238 Paama	nort2838 sout2858
6f sout3188
7l apma1240 Apma	suru1259 suru1260
7l saaa1241 Sa	lola1247 nine1237 pono1239
7f seke1242
8l seke1241 Seke (Vanuatu)
8l sowa1244 Sowa
5f nort3205
6f amba1270
7l east2443 East Ambae	lolo1262 lomb1262 long1396
7l west2513 West Ambae	ndui1237 wala1268
6f espi1234
7f nucl1793
8f east2754
9f mafe1238
10l mafe1237 Mafea
10l tutu1241 Tutuba
9f sout3220
10l butm1237 Farafi
10l polo1242 Polonombauk	atie1234 narm1234
10l tamb1253 Tambotalo
8f shar1251
9l lore1244 Nethalp
9l shar1244 Ngen
8f sout3339
9l aore1237 Aore
9f arak1257
10l arak1252 Araki
10l tang1347 Movono
9l rori1237 Mores
9l malo1243 Tamambo	atar1237 avun1237
9l saka1289 Wanohe	hogh1234 port1296
7f west2956
8f nort3217
9l noku1237 Nokuku
9l piam1242 Piamatsina
9l tasm1246 Tasmate
9l valp1237 Valpei
9l vuna1239 Vunapu
8f tial1241
9l mere1242 Merei	wini1243
9l navu1237 Navut	bura1300 sini1246
9l tial1239 Tiale
8l fort1240 Kiai
8l wusi1237 Kula (Vanuatu)
8f sout3194
9l ambl1237 Amblong
9l moro1286 Ande
9l nara1263 Narango
8f west2845
9l akei1237 Akei
9l wail1242 Ale
8l tolo1255 Tolomako
6l hano1246 Hano
6f maew1234
7l baet1237 Baetora	naro1250 nasa1241 tali1260
7l cent2058 Central Maewo	loto1239 pete1237 tano1245
7l mari1426 Sunwadia
6f torr1262
7l weta1242 Dorig
7f hiwl1234
8l hiww1237 Hiw
8l loto1240 Lo-Toga
7f koto1266
8l koro1308 Koro-Olrat	koro1318 olra1234
8l lako1245 Lakon
7l leha1243 Lehali
7l leha1244 Lehalurup
7f leme1240
8l leme1238 Lemerig
8l vera1241 Vera'a	leon1252 pakk1241 sasa1250
7l merl1237 Merlav	matl1238 mwer1250 west2512
7l mota1237 Mota
7l motl1237 Mwotlap	motl1238 volo1238
7l nume1241 Nume
7l vure1239 Vurës	mwes1235 nucl1481 vetu1237
4f sout2853
5f guad1241
6f nucl1470
7f ngge1240
8l bugh1239 Bughotu	hage1247 vula1237
8l gela1263 Gela
7f nort2832
8l ghar1239 Ghari	gaee1238 geri1237 ndii1241 ngin1246 nucl1471 tand1254
8l leng1259 Lengo	aola1237 ghai1237 nucl1472 pari1257
8l mala1484 Malango
6f sout2854
7l bira1254 Birao
7l tali1259 Talise	kooo1245 mala1483 moli1247 nucl1469 pole1240 tolo1254
5f mala1485
6l long1395 Longgu
6f mala1540
7f sanc1243
8l aros1241 Arosi	nucl1473 wang1296
8l baur1252 Bauro	haun1237 nucl1475 rawo1242
8l faga1239 Fagani	aguf1237 nucl1474 rihu1237
8l kahu1241 Kahua
8l owaa1237 Owa	sant1413 sant1414 tawa1274
7f mala1542
8f nort2833
9l gula1270 Gula'alaa
9l kwai1243 Kwaio
9l kwar1239 Kwara'ae
9f nort3284
10l baeg1237 Baeggu
10l bael1237 Baelelea
10l fata1245 Fataleka
10l lauu1247 Lau	daii1239 nucl1477 suaf1237
10l toab1237 To'abaita
9l wala1266 Wala
8f sout3198
9l area1240 'Are'are	mara1398 nucl1476
9l dori1246 Dori'o
9l oroh1237 Oroha
7l saaa1240 Sa'a	ukin1237 ulaw1237
4f sout3173
5f newc1243
6f loya1239
7l dehu1237 Dehu	losi1239 wete1237
7l iaai1238 Iaai
7l neng1238 Nengone
6f main1286
7f nort3325
8f extr1244
9f kumn1236
10l caac1237 Caac	laco1243 poue1237
10f kumn1237
11l kuma1276 Nêlêmwa-Nixumwak	nene1250 nucl1483
11l yuag1237 Yuaga	juan1250 thua1237
9f nyal1256
10l bala1316 Balade
10l nyal1254 Belep	bele1250 yala1265
8f nort3211
9l jawe1237 Jawe
9f nmip1235
10f nmif1235
11f hyen1234
12l fwai1237 Fwâi
12l nemi1240 Nemi
11l pije1237 Pije
10l pwaa1237 Pwaamei
10l pwap1237 Pwapwa
9f vohk1236
10f cemp1235
11l cemu1238 Cemuhî
11l paic1239 Paicî
10f vohk1234
11f bwat1242
12f haek1241
13l bwat1240 Bwatoo
13l haek1239 Haeke
12l have1241 Haveke
11l hmwa1243 Hmwaveke
11l vama1243 Vamale	hmwa1241 nucl1482
11l waam1236 Waamwang
7f sout3313
8f extr1245
9l dumb1241 Dumbea	nrum1234 pait1249 weny1239
9l nume1242 Numee	kwen1247 nucl1484 ouen1237
8f mids1246
9f houa1234
10l ajie1238 Ajië
10l arha1237 Arhâ
10l arho1237 Arhö
9l neku1237 Neku
9l orow1242 Orowe
9l tiri1258 Tiri-Mea	meaa1237 tiri1261
9l xara1243 Xaragure
9l xara1244 Xârâcùù
9l zire1240 Zire
5f sout2868
6l anei1239 Aneityum
6f erro1239
7l ifoo1237 Ifo
7l siee1239 Sie	nucl1488 potn1237 yoku1254
7l urav1235 Ura (Vanuatu)
6f tann1242
7f nort3218
8l lena1238 Lenakel	ikyo1237 iton1249 loan1237 nera1237
8f whit1270
9l nort2847 North Tanna	east2450 imaf1237 west2520
9l whit1269 Whitesands	lome1237 weas1237
7f sout3195
8l kwam1252 Kwamera
8l sout2869 Southwest Tanna	nowa1237 nvha1237
4f stma1240
5l muss1246 Mussau-Emira	east2461 emir1237 muss1248 sout2880 west2534
5l teni1244 Tenis
4f temo1244
5f reef1242
6l nang1262 Nanggu
6f natu1250
7l nalo1235 Nalögo	mban1269 neaa1234 noep1234 nool1234
7l natu1246 Natügu	iooo1234 malo1246 matu1264 mban1270 nemb1239 neoo1234 nepa1255 noka1234 nool1235 veng1239
6l ayiw1239 Äiwoo
5f utup1237
6l vano1237 Lovono
6l tane1237 Tanema
6l tean1237 Teanu
6f utup1238
7l amba1266 Amba (Solomon Islands)
7l asum1237 Asumboa
7l tani1255 Tanimbili
4f west2818
5f meso1253
6f bali1280
7l mudu1242 Muduapa
7l unea1237 Uneapa
6f newi1242
7f mada1284
8l baro1253 Barok	nucl1489 usen1237
8l lava1239 Lavatbura-Lamusong	kont1245 lamu1255 lava1240 ugan1242
8l mada1285 Madak	danu1250 kati1275 lele1268 malo1244 mesi1243
7f stge1234
8f kand1307
9l kand1301 Kandas
9l ramo1244 Ramoaaina	aala1237 maka1306 molo1260
8l kono1269 Konomala	lake1254 nucl1491
8f labe1241
9l bilu1244 Bilur
9l labe1239 Label
8f nort3225
9f piva1237
10l bann1247 Bannoni
10l lawu1237 Lawunuia	amun1244
9f choi1242
10f east2760
11l riri1237 Ririo
11f sout3208
12l baba1268 Babatana	avas1237 kata1267 kubo1243 loma1262 nucl1494 seng1280
12l sisi1250 Sisiqa
10f west2856
11l vagh1249 Vaghua
11l vari1239 Varisi	ghon1237 nucl1493
9f mono1280
10l mono1273 Mono-Alu	aluu1243 faur1237 mono1274
10l tora1259 Torau
10l urua1242 Uruava
9f newg1239
10f east2761
11f maro1247
12l maro1244 Marovo
12l vang1243 Vangunu	bare1273 nucl1492
11f rovi1239
12f hoav1239
13l hoav1238 Hoava
13l kusa1251 Kusaghe-Njela	kusa1253 njel1239
12l rovi1238 Roviana
11l ughe1237 Ughele
10l kazu1245 Kazukuru
10f west2857
11l duke1237 Duke
11f simb1260
12f ghan1246
13l ghan1242 Ghanongga	gano1234 kubo1244
13l lung1249 Lungga
12l simb1256 Simbo
9f neha1246
10f nucl1750
11f buka1262
12f hali1243
13l hako1237 Hakö	lont1237
13l hali1244 Halia	hana1243 hang1262 sela1258 toul1237
12l peta1245 Petats	hita1242 mats1242 sumo1242
12f sapo1252
13l sapo1253 Saposa	nucl1495 taio1240
13f tinp1238
14l haho1237 Hahon	arav1240 kuru1306 rats1237
14l teop1238 Teop	losi1240 meli1237 pets1237 taun1250 wain1246
14l tinp1237 Tinputz	vado1244 vado1245 vaen1237 vapo1239 vapo1240 vasu1237 vavo1237
11l neha1247 Nehan	nucl1496 pini1246
11l papa1265 Papapana
10l solo1257 Solos
9f sant1458
10f cent2063
11l koko1269 Kokota
11f zaza1247
12l blab1237 Blablanga
12l zaza1245 Zazao
10f east2452
11l chek1238 Cheke Holo	hogr1237 mari1427
11l gaoo1237 Gao
9f west2523
10l lagh1246 Laghu
10l zaba1237 Zabana
8f patp1244
9f mini1257
10l gura1254 Guramalum
10l kuan1248 Kuanua	kaba1283 kini1237 koko1268 livu1239 masa1304 matu1260 nodu1236 raku1237 ralu1237 rapi1237 reba1237 vanu1244 vuna1240 wato1237
10l mini1251 Minigir
9l patp1243 Patpatar	nucl1490 pala1343 soki1239
8l siar1238 Siar-Lak
8l surs1246 Sursurunga
8l tang1348 Tangga	anir1237 make1251 niwe1234 niwe1235
7f taba1270
8l lihi1237 Lihir
8l mand1440 Mandara	simb1257 taba1261 tata1256
8l nots1237 Notsi
7l tomo1244 Tomoip
7f tung1294
8l kara1486 Kara (Papua New Guinea)	east2453 laua1244 lubu1242 ngav1237 west2524
8l laku1238 Lakuramau
8l nali1244 Nalik
8l tian1237 Tiang
8l tiga1245 Tigak	cent2064 isla1272 sout2871 west2525
8l tung1290 Tungag
6f will1243
7f bola1253
8l bola1250 Bola	haru1243 nucl1497
8l bulu1253 Bulu (Papua New Guinea)
7f naka1266
8l mera1242 Meramera	lolo1263
8l naka1262 Nakanai	bile1245 losa1236 maut1237 ubae1237 vere1251
5f nort3206
6f huon1245
7f mark1257
8f lowe1411
9f busu1245
10l arib1241 Aribwatsa
10l arib1240 Aribwaung
10l duwe1237 Duwet
10f muso1239
11l muso1238 Musom
11l nafi1237 Nafi
9l labu1248 Labu
9l wamp1247 Wampar
8f uppe1423
9l adze1240 Adzera
9f moun1250
10l mari1429 Mari (Madang Province)
10l sara1323 Sarasira
10l suku1264 Sukurum
10l wamp1248 Wampur
8f watu1246
9l midd1327 Middle Watut
9l nort2857 North Watut
9l sout2877 South Watut	dang1263 mara1402
7f nort2858
8l buga1250 Bugawac
8l kela1255 Kela (Papua New Guinea)
8l yabe1254 Yabem
7l numb1247 Numbami
7f sout2878
8f buan1245
9l kapi1250 Kapin	gara1260 nucl1514
9f mapo1247
10l mang1404 Mangga Buang	kwas1244 lagi1237
10l mapo1242 Mapos Buang	buwe1237 chim1298 mamb1304 mapo1243 papa1266 waga1263 wins1237
9f mume1239
10f damb1252
11l damb1246 Dambi
11l kuma1278 Kumalu
10l gora1262 Gorakor	yant1237
10f zena1251
11l pate1247 Patep	deng1252
11l zena1237 Zenag	late1249
9l piuu1237 Piu
9l vehe1237 Vehes
8l iwal1237 Iwal
8f hote1244
9l hote1245 Hote	misi1244 nucl1515
9l yama1260 Yamap
6f nger1241
7f nger1240
8f east2772
9l bari1286 Bariai
9f kali1298
10l kove1237 Kove
10l lusi1240 Lusi	kali1299
8f west2862
9l mala1489 Malalamai
9f tuam1243
10l gitu1237 Gitua
10l mutu1242 Mutu	mala1488 nucl1513
7f viti1243
8f belr1234
9f bell1262
10f astr1247
11l awad1244 Awad Bing	bili1252 gale1258 suit1237 yama1259 yori1237
11l mind1255 Mindiri
11l wabb1237 Wab
10f nucl1510
11l bilb1241 Bilibil
11l geda1237 Gedaged
11l mari1428 Marik	nort2853 sout2875 west2531
11l matu1261 Matukar
11l taki1248 Takia	megi1245 sera1261
9l mato1252 Mato	bone1251 nana1258
9l ronj1237 Ronji
8f kora1297
9l arop1243 Arop-Lokep	arop1244 loke1237
9l karn1252 Karnai
9l mala1487 Malasanga	nucl1509 sing1268
9l murp1234 Mur Pano
8l male1289 Maleu-Kilenge	kile1242 male1290
8l mbul1263 Mbula	gaur1239 nort2856 nucl1512 saka1290
8f meng1266
9l lote1237 Lote
9f mamu1256
10l mamu1254 Mamusi	melk1241 nucl1511
10l meng1267 Mengen	bush1249 nort2855 sout2876
8l sioo1240 Sio
8f sout2874
9l amar1272 Amara
9f araw1269
10f araw1283
11f east2763
12l akol1237 Akolet
12l avau1237 Avau	gasm1237
12l lesi1239 Lesing-Gelimi	geli1237 lesi1240
11f west2530
12l aikl1237 Aiklep
12l apal1255 Apalik
12l gimi1242 Gimi (West New Britain)
12l solo1258 Solong	araw1271
10f bebe1254
11l bebe1252 Bebeli
11l mang1403 Mangseng	mara1401 umua1241
10f pasi1254
11l aigh1235 Aighon	aigo1239 apso1237 baoo1237
11l karo1298 Karore
11l kaul1240 Kaulong	east2457 nucl1508
11l miuu1237 Miu
11l seng1281 Sengseng
9f bibl1237
10l lamo1244 Lamogai	iban1265 lomo1241 muse1238 pare1269 puli1237
10l mouk1239 Mouk-Aria	mouk1240 tour1244
8l tami1290 Tami	taem1237 wana1267
6f sarm1241
7f jaya1243
8f east2911
9l kayu1243 Kayupulau
9l toba1266 Tobati
8l ormu1248 Ormu
7f sarm1242
8f anus1238
9l anus1237 Korur
9l pode1237 Podena
8l bong1287 Bonggo
8f kapt1236
9l kapt1235 Kaptiau
9l tarp1240 Tarpia
8f sobe1239
9l masi1265 Masimasi
9f sobe1240
10l liki1241 Liki
10l sobe1238 Sobei
9l wakd1237 Wakde
8l yamn1237 Yamna
6f scho1242
7f kair1261
8f kair1262
9f kaie1238
10l kaie1237 Kaiep
10l tere1276 Terebu
9l kair1263 Kairiru
8f mana1294
9f bamm1241
10l biem1237 Biem
10f mana1301
11l mana1295 Manam	wana1266
11l sepa1241 Sepa (Papua New Guinea)
9f kisw1234
10l kiss1246 Kis
10l woge1237 Wogeo
9l mede1237 Medebur
7f siau1243
8f siss1244
9f alit1234
10l kapp1237 Kap	alii1241 yaka1276
10l tuml1238 Tumleo
9f sera1271
10l sera1260 Sera
10f siss1245
11l arop1242 Arop-Sissano
11l malo1245 Malol
11l siss1243 Sissano
8l ulau1237 Ulau-Suain
5f papu1253
6f nucl1744
7f nort2848
8l anuk1239 Anuki
8f aret1241
9f arei1235
10f ared1234
11l aree1239 Are
11l doga1238 Doga
10l arif1239 Arifama-Miniafia	arif1240 mini1252
10f boan1246
11l gapa1238 Gapapaiwa
11l ghay1237 Ghayavi
10l kani1281 Kaninuwa
10l ubir1237 Ubir
9l mais1250 Maisin	kosi1238 nucl1499
9f taup1241
10l mina1269 Minaveha
10f nucl1794
11f east2762
12l gwed1239 Gweda
12l haig1237 Haigwai	kapu1244 naur1244
12l maiw1249 Maiwala
12f taup1244
13l taup1242 Taupota
13l waem1237 Wa'ema
11l tawa1275 Tawala	away1237 bohi1237 diwi1237 huhu1237 kehe1241 labe1240 lele1269 side1239 yale1245
11f weda1242
12l weda1241 Wedau	kwam1253 lavo1235 topu1237 yapo1246
12l yaka1275 Yakaikeke
8f bwai1241
9f bwai1244
10l bwai1242 Bwaidoka	bebe1251 bele1251 bwai1243 faiy1237 kili1263 kili1264 lauw1238 mata1284 wagi1248
10l idun1242 Iduna	bele1252 cent2066 goia1237 idak1245 kala1387 ufau1237 ufuf1237 waib1244
9l diod1237 Diodio	awal1237 cent2065 iaui1237 utal1237
9f iama1238
10l iama1237 Iamalele	cent2067 didi1259 gwab1237 masi1264 sout2873
10l maia1251 Maiadomu
9l kolu1245 Koluwawa
9l moli1248 Molima	aial1237 tala1284 tosi1237
8f dobu1240
9f bose1238
10l bose1237 Boselewa
10l gale1257 Galeya	basi1247 game1243 gare1237 sebu1244 urua1243 wada1262
9f buna1279
10l buna1276 Bunama	bara1366 kasi1254 kero1243 kuma1277 lomi1237 meud1237 nucl1504 sawa1248 sawa1249 sipu1240 weyo1238
10l mwat1237 Mwatebu
9l dobu1241 Dobu	cent2069 galu1239 lobo1241 sana1279 ubui1237
9l duau1237 Duau	dawa1243 gule1242 mwal1238 siau1242 somw1237
9l sewa1251 Sewa Bay	bwak1246 cent2068 daru1244 maia1252 miad1237 sewa1252 sibo1241
8l guma1254 Gumawana
8f kaka1266
9l dawa1242 Dawawa
9l kaka1267 Kakabai	nort2849 sout2872
7f suau1243
8l auhe1237 'Auhelawa
8l buhu1237 Buhutu
8l bwan1241 Bwanabwana	kwal1256 wale1245
8l oyao1237 Oya'oya
8f suau1244
9l sali1295 Saliba	loge1237 nucl1502
9l suau1242 Suau	bona1252 bona1253 dahu1238 daui1237 leil1237 nucl1500 sina1264
8l unub1234 Unubahe
8l waga1268 Wagawaga	gama1252 nucl1501
6f peri1258
7f cent2070
8f oumi1237
9f mago1247
10l bina1271 Bina (Papua New Guinea)
10l mago1248 Magori
10l yoba1237 Yoba
9l ouma1237 Ouma
8f sina1272
9f hula1245
10l hula1239 Hula	alew1234 irup1240 kapo1252 vula1238
10l keap1239 Keapara	arom1238 baba1270 kalo1259 kapa1252 lala1267 maop1237 nucl1505 wani1242
9l sina1266 Sinaugoro	alep1237 baba1269 bala1307 boku1237 buag1237 ikeg1236 ikol1237 kubu1240 kwai1244 kwai1245 omen1237 oruo1237 saro1238 tabo1240 tubu1241 vora1237 wiga1237
8f west2850
9l abad1241 Abadi
9l motu1246 Motu	east2454 west2526
9f nucl1506
10l kuni1263 Kuni
10l lala1268 Lala
10l meke1243 Mekeo	east2455 nort2850 nort2851 west2528
10l tour1243 Toura (Papua New Guinea)
10l waim1251 Waima	nucl1507 pait1245 roro1238
7f kili1270
8f kili1266
9l budi1249 Budibud
9f kili1271
10l kili1267 Kilivila	kita1250 sina1267 vaku1237
10l muyu1244 Muyuw	iwaa1243 loug1237 nawy1237 wamw1237 yana1268
8l misi1243 Misima-Paneati	nasi1246 tewa1259
7f nimo1245
8l nimo1246 Nimoa	pana1300 pana1301 saba1264 west2529
8l sude1239 Sudest	east2456 grif1237 jele1237 pame1259 ramb1241
4f yape1250
5l ngul1236 Nguluwan
5l yape1248 Yapese
3f sout3229
4f cend1238
5f biak1249
6f biak1250
7l biak1248 Biak	ario1238 booo1258 bosn1246 dwar1237 fair1237 jenu1241 kame1252 kori1261 kori1262 mand1439 mapi1249 mios1237 mofu1239 mono1271 opif1237 pado1241 pena1261 rumb1239 samb1318 samp1252 sore1238 sori1241 sorr1241 sund1253 voge1237 wadi1251 ward1247 wari1263 wars1237
7l roon1237 Roon
6l dusn1237 Dusner
6l meos1237 Meoswar
5f sout3230
6f yaur1240
7l yaur1239 Yaur
7l ires1239 Yerisiam
6l yere1243 Yeretuar
5f yape1249
6f cent2277
7f ansu1238
8l amba1265 Ambai	mana1293 nucl1466 rand1239
8l ansu1237 Ansus
8l mara1397 Marau	wara1296
8l wand1267 Wandamen	aibo1237 ambu1244 bint1244 dase1237 wame1241 wasi1244 wind1244
8l woii1237 Woi
7f cent2308
8l mung1269 Munggui
8l papu1251 Papuma
8l pomm1237 Pom	jobi1237
8f seru1248
9l busa1254 Busami
9l seru1244 Serui-Laut
6f east2438
7l kuru1305 Kurudu
7l wabo1240 Wabo
4f lowe1409
5l ware1253 Warembori
5f yoke1239
6l pauw1243 Pauwi
6l yoke1238 Yoke
4l morm1235 Mor (Mor Islands)
4f raja1255
5l asss1237 As
5l biga1238 Biga
5f maya1288
6l matb1237 Matbat
6f raja1258
7l kawe1240 Kawe
7l lege1241 Legenyem
7l maya1282 Misool-Salawati Ma'ya	banl1237 bata1296 nucl1465
7l wauy1237 Wauyai
5f sala1285
6l bata1295 Batanta
6l made1253 Salawati	butl1236 fiaw1234 kawa1277 raja1259 tepi1242 wail1246
5f sout3231
6f cent2270
7l buli1255 Buli (Indonesia)	buli1256 waya1267
7l maba1278 Maba (Indonesia)
7l pata1260 Patani
7l sawa1247 Sawai	faya1237 kobe1243 mess1248 nucl1467 weda1240
6f east2439
7l east2440 East Makian	kayo1246 nucl1468
7l gane1237 Gane
6l gebe1237 Gebe	umer1237
5l waig1244 Waigeo	metn1237 mets1238
4l tand1253 Tandia
4l waro1242 Waropen	moor1246 napa1243 waro1243
2f grea1284
3f cent2246
4f alab1255
5l alab1246 Alabat Island Agta
5l cama1250 Camarines Norte Agta
4f biko1240
5f coas1315
6l cent2087 Coastal-Naga Bikol	lega1251 naga1402
6l sout2912 Coastal-Virac Bikol
5f inag1234
6l isar1235 Isarog Agta
6l mtir1236 Mt. Iraya Agta
6l mtir1235 Mt. Iriga Agta
5f inla1266
6l alba1269 Inland-Buhi-Daraga Bikol	buhi1243 dara1251 libo1242 liga1237 oass1237
6l irig1242 Iriga Bicolano
5l nort2883 Northern Catanduanes Bicolano
4f bisa1268
5l bant1288 Bantoanon	bant1289 cala1257 odio1237 siba1241 sima1260
5l cebu1242 Cebuano	boho1237 cebu1243 leyt1237 mind1257
5f cent2263
6f peri1261
7l bant1293 Bantayanon
7f capi1240
8l capi1239 Capiznon
8l hili1240 Hiligaynon	bant1287 kari1307 kawa1279 nucl1546
7f masb1239
8l masb1237 Masbate Sorsogon
8l masb1238 Masbatenyo
7l poro1253 Porohanon
6l romb1245 Romblomanon	basi1248 romb1246 sibu1251
6f wara1304
7f sama1315
8l bayb1234 Baybayanon
8l kina1252 Kinabalian
8l wara1300 Waray (Philippines)	nort2882 sama1301 wara1247
7l wara1299 Waray Sorsogon
5f negr1236
6l karo1299 Northern Binukidnon
6l maga1264 Southern Binukidnon
5f sout3175
6f butu1243
7l butu1244 Butuanon
7l taus1251 Tausug
6f suri1274
7l suri1273 Surigaonon	cant1244 jaun1245 nucl1547
7l tand1258 Tandaganon	natu1247
5f unun9997
6l ataa1240 Ata
5f west2820
6l akla1240 Aklanon	akla1241 alca1238 buru1327 mala1491
6l inon1237 Inonhan	alca1237 bula1256 disp1238 look1237
6f kina1255
7l kina1250 Kinaray-a	anin1241 guim1241 hamt1248 lamb1274 miag1237 pand1266 poto1251
7l sulo1237 Sulod
6f kuya1251
7l cuyo1237 Cuyonon
7f data1234
8l calu1238 Caluyanun	semi1263
8l rata1245 Ratagnon	nucl1545 sant1420
4f mans1261
5l dava1245 Davawenyo
5f east2477
6l kara1489 Mandaya
6l mans1262 Mansaka
5l kama1363 Kamayo	nort2881 sout2910
5f west2552
6f kaga1259
7l kaga1255 Kagan Kalagan
7l kala1388 Kalagan	isam1242 lact1237 piso1238 tumu1243
6l taga1268 Tagakaulu Kalagan
4l mama1275 Minamanwa
4f taga1280
5l kasi1256 Kasiguranin
5f taga1269
6l fili1244 Filipino
6l taga1270 Tagalog	bata1299 bata1300 bula1257 luba1251 mani1245 mari1431 tana1284 taya1253
3f dana1253
4l iran1262 Iranun	kota1282 laha1256 phil1247 saba1284
4l magu1243 Maguindanao	biwa1242 ilud1237 laya1254 sibu1252 taga1271
4l mara1404 Maranao
3f goro1257
4f goro1273
5l bint1245 Bintauna
5l bola1252 Bolango	atin1241 nucl1549
5l buol1237 Buol
5l goro1259 Gorontalo	east2479 goro1260 limb1269 tila1238 west2556
5l kaid1239 Kaidipang	bola1251 kaid1240
5l lola1250 Lolak
5l suwa1241 Suwawa	bund1256
4f mong1346
5l mong1342 Mongondow	dumo1238 lola1249 pasi1256
5l pono1240 Ponosakan
3f mano1276
4f cent2255
5f east2778
6f east2742
7f cent2088
8l atam1240 Ata Manobo
8l mati1250 Matigsalug Manobo	kula1279 mati1251 tala1286 tigw1237
7f east2478
8l agus1235 Agusan Manobo	adga1237 suri1270 umay1237
8l diba1242 Dibabawon Manobo
8l raja1254 Rajah Kabunsuwan Manobo
6f west2829
7l obom1235 Obo Manobo	arak1253 kida1237 magp1237
7f west2554
8l ilia1236 Ilianen Manobo	arka1238 livu1240 pule1237
8l west2555 Western Bukidnon Manobo	ilen1237 kiri1255 pula1266
5f sout2913
6f sara1347
7l cota1241 Cotabato Manobo	blit1237 tasa1241
7l sara1327 Sarangani Manobo	gove1241
6l taga1272 Tagabawa
4f nort2884
5l kaga1256 Kagayanen
5f kina1254
6f buki1251
7l higa1237 Higaonon
7l binu1244 Talaandig-Binukid
6l cina1236 Cinamiguin Manobo
3f pala1354
4f nort3185
5f bata1317
6l bata1301 Batak
6l cent2090 Central Tagbanwa
5l tagb1258 Tagbanwa
4f sout3165
5f molb1238
6l molb1237 Molbog
6f nucl1738
7f broo1240
8l broo1239 Brooke's Point Palawano	sout2917
8l sout2916 Southwest Palawano
7l cent2091 Central Palawano
5l taut1234 Taut Batu
3f sout2915
4f buhi1244
5f bata1318
6l east2482 Eastern Tawbuid
6l west2559 Western Tawbuid
5l buhi1245 Buhid
4l hanu1241 Hanunoo	binl1237 kaga1257 waig1245 wawa1249
3f suba1253
4f nucl1726
5f east2769
6l cent2089 Central Subanen	east2481
6l east2694 Eastern Subanen
6l nort2885 Northern Subanen	dapi1237 dika1237 salo1238
5l lapu1236 Lapuyan Subanun
4f west2811
5l koli1253 Kolibugan Subanon
5l west2557 Western Subanon	west2558
3l umir1236 Umiray Dumaget Agta	angl1263 pala1348
2f grea1302
3f band1354
4l band1355 Banda (Indonesia)	elat1240 elii1237
4f gese1239
5f gese1241
6l bati1253 Bati (Indonesia)
6l gese1240 Geser-Gorom	gora1263 keli1251 mina1270
5f koiw1244
6f nabi1238
7l irar1238 Irarutu
7l kuri1260 Nabi
6l kowi1239 Kowiai	adij1237 kero1244 nama1269 waik1244
5l watu1247 Watubela	sulm1237 tamh1237
3f east2741
4f east2748
5l bobo1254 Bobot
5l masi1266 Masiwang
4f seti1249
5l beng1287 Benggoi	bala1308 lesa1237 nucl1533
5l hoti1237 Hoti of East Seram
5l lian1255 Liana-Seti	kobi1242 seti1246 waha1237
5l sala1269 Salas
2f sout2923
3f ramp1244
4f bada1265
5f bada1260
6l bada1261 Bada (Indonesia)	akoo1250 bada1262
6l beso1237 Besoa
6l napu1241 Napu
5l lemo1243 Lemolang
4l ramp1243 Rampi	nucl1569 rato1237
4f seko1241
5f pana1302
6l budo1241 Budong-Budong
6l pana1303 Panasuan
5l seko1243 Seko Padang	hono1237 loda1240
5l seko1242 Seko Tengah
3f sout3413
4f maka1310
5f konj1250
6l coas1295 Coastal Konjo	bant1292 konj1249 tana1286
6l high1275 Highland Konjo
5f nucl1727
6l bent1237 Bentong
6l maka1311 Makasar	gowa1239 maro1245 tura1262
5l sela1260 Selayar
4f nort2894
5l mamu1255 Mamuju	nucl1567 pada1262 siny1244 suma1267
5l mand1442 Mandar	bala1313 maje1237 malu1246 pamb1245 send1239
5f mase1250
6l duri1242 Duri	cakk1237 kalo1260
6l enre1239 Enrekang	nucl1568 patt1251 rang1270
6l maiw1250 Maiwa (Indonesia)
6l mali1283 Malimpung
5f pitu1237
6l dakk1238 Dakka
6f mata1312
7l aral1243 Aralle-Tabulahan	aral1244 mamb1308 tabu1243
7l bamb1270 Bambam	bamb1271 buma1246 issi1237 mata1286 meha1242 pakk1243 salu1250
7l ulum1237 Ulumanda'	bott1237 sond1252 tapp1240
6l pann1239 Pannei	bulo1244 tapa1259
5f tora1260
6l kalu1247 Kalumpang	bone1253 kara1492 mabl1237 mang1411
6l mama1276 Mamasa	cent2102 nort2896 patt1250
6l taee1237 Tae'	buaa1246 nort2895 rong1270 sout2924
6l talo1251 Talondo'
6l tora1261 Toraja-Sa'dan	maka1312 rant1238 tora1262
4f bugi1243
5f bugi1245
6l bugi1244 Buginese	barr1249 bone1252 camb1243 luwu1237 pang1292 pasa1242 sawi1255 sidr1237 sinj1241 sopp1246 wajo1237
6l camp1262 Campalagian	buku1250 nucl1566
5f tama1334
6l emba1238 Embaloh	kali1304
6l tama1335 Taman (Indonesia)
2f java1253
3l kawi1241 Kawi
3f mode1251
4f glob1245
5l cari1276 Caribbean Javanese
5l java1254 Javanese	arek1234 bage1239 bant1291 bany1247 blor1234 cent2331 cire1240 east2487 east2801 indr1248 jawa1239 jomb1234 kedu1234 madi1264 mala1493 pasi1258 peka1244 pema1234 sema1270 sema1271 solo1259 sura1245 tega1246 temb1273 west2565
5l newc1244 New Caledonian Javanese
4l osin1237 Osing
4l teng1272 Tengger
2f kala1389
3l agut1237 Agutaynen
3l cala1258 Calamian Tagbanwa	bara1368
2f lamp1241
3l lamp1242 Lampung Nyo	jabu1248 kota1277 meng1269
3f pesi1234
4l kome1238 Komering
4l lamp1243 Lampung Api	krui1237 pubi1237 sout3392
2f land1261
3f beny1238
4f baka1275
5f rara1236
6l rara1235 Rara Bakati'
6l sara1329 Sara Bakati'
5l beka1241 Riuk Bekati'
4l beny1237 Benyadu'
3f bida1239
4f bida1240
5l buka1257 Bukar-Sadung Bidayuh	buka1258 buka1259 ment1250
5f cent2415
6l baub1235 Bau-Jagoi Bidayuh	asse1237 dong1297 empa1241 grog1237 gumb1243 krok1237 sera1265 sing1269 sten1237 suti1238 taup1243 teng1270
6l biat1246 Biatah Bidayuh	sibu1256 stan1307 tibi1237
5l trin1271 Tringgus-Sembaan Bidayuh	mbaa1246 trin1272
4f sout2922
5l jang1257 Jangkang
5l kemb1249 Mateq
5l sema1269 Onya Darat	bara1411 kual1255 nucl1557 simp1234
5l ribu1241 Ribun
5l sang1339 Sanggau
2f madu1247
3l kang1289 Kangean
3l nucl1460 Madurese	bang1364 bawe1237 pame1258 samp1251 sapu1249 sume1242
2f mala1554
3f cham1327
4l achi1257 Acehnese	band1356 baru1270 buen1246 daja1241 pase1241 pidi1241 tuno1237
4f cham1330
5f cham1328
6l east2563 Eastern Cham
6l west2650 Western Cham
5f chru1238
6f chru1240
7l cacg1235 Cacgia Roglai
7l chru1239 Chru	noan1238 raii1243
7l sout3010 Southern Roglai	raii1244
6f nort3219
7l nort2994 Northern Roglai
7l tsat1238 Tsat
5l haro1237 Haroi
5f rade1241
6l biha1246 Bih
6l jara1266 Jarai	arap1278 chut1251 gola1259 haba1238 hodr1237 jhue1237 plei1237 puan1237 sesa1248 tobu1241
6l rade1240 Rade	adha1237 bloo1242 kodr1238 krun1243 ndhu1237 rdek1237
3f mala1538
4l duan1242 Duano
4l haji1235 Haji
4f iban1263
5f iban1269
6f iban1270
7f nort3387
8l iban1264 Iban	bata1287 buga1249 dauu1237 lema1243 sebu1243 skra1237 ulua1242 undu1241
8l remu1237 Remun
7l sebe1242 Seberuang
6l mual1241 Mualang
5l keni1248 Keninjal
4l mala1480 Malayic Dayak	arut1243 bana1286 begi1237 bela1257 dela1250 gera1241 kayu1242 lama1276 ment1247 riam1237 semi1262 suha1237 suka1243 tapi1252
4f nucl1806
5f beta1260
6l beta1252 Betawi	beka1242 beta1261 cjin1234 depo1234 paru1240 reng1256 serp1234 tang1384
6l coco1260 Cocos Islands Malay
6l pera1256 Peranakan Indonesian
5f cent2391
6l kubu1239 Kubu	baja1258 dawa1241 djam1258 east2877 lala1266 noma1261 rida1239 supa1246 tung1288 tung1289 ulul1241
6f musi1243
7l coll1240 Col	lemb1263 lemb1264
7l musi1241 Musi	beli1262 bura1299 coas1330 keli1253 lema1245 mera1244 nucl1812 nucl1813 pale1264 pale1265 pale1266 pale1267 pale1268 pane1234 peda1234 pega1234 pene1237 penu1234 rawa1270 seka1246 uppe1480
5f east2755
6f banj1240
7f banj1241
8l banj1239 Banjar	hulu1245 kual1252
8l buki1247 Bukit Malay
7f bera1266
8l bera1262 Berau Malay
8f brun1252
9f brun1246
10l baca1243 Bacanese Malay
10l brun1242 Brunei	brun1243 kamp1243 keda1250
9l saba1263 Sabah Malay
6l kota1275 Kota Bangun Kutai Malay
5f sing1270
6l bali1279 Balinese Malay
6l mala1479 Central Malay	deli1235 jamb1237 joho1234 kual1254 mela1260 mela1261 riau1234 riau1235 samb1326 sara1351 sede1248 sela1263 siak1239
6l jaku1244 Jakun
6f keda1253
7l keda1251 Kedah-Perak Malay	keda1254 pera1260
7l patt1249 Kelantan-Pattani Malay	kela1264 nont1234 paha1256 patt1253 patt1254 tere1283
7l urak1238 Urak Lawoi'
6l oran1258 Orang Kanaq
6l oran1259 Orang Seletar
6l temu1239 Temuan	bela1258 mant1268
6l teng1267 Tenggarong Kutai Malay	anca1243 nort2827 teng1268
5f nort3388
6f bang1370
7l bang1365 Bangka
7l lonc1237 Loncong
6l jamb1236 Jambi Malay	ilir1237 uluu1245
6f keri1253
7l keri1250 Kerinci	dusu1278 koto1270 kumu1248 lemp1234 mama1273 pans1234 pond1251 rawa1271 semu1242 sung1272 sung1273 sung1274 tanj1251 tanj1252 tanj1253
7f mina1280
8l lubu1241 Lubu
8l mina1268 Minangkabau	agam1238 aneu1237 batu1256 luna1246 muko1237 oran1257 pajo1237 peng1245 saka1302 siju1237 sing1267 tana1280 tapa1263 uluu1244
8l nege1240 Negeri Sembilan Malay
8l peka1242 Pekal
5f high1292
6l kaur1269 Kaur
6l cent2053 South Barisan Malay	beng1290 enim1238 lint1237 ogan1237 pase1242 seme1248 sera1272
5f stan1327
6l indo1316 Standard Indonesian	acro1241 riau1236 stin1234
6l stan1306 Standard Malay
5f vehi1234
6l baba1267 Baba Malay
6f east2743
7f ambo1253
8l ambo1250 Ambonese Malay	ambo1255 dobo1244 mela1259
8l band1353 Banda Malay
7l kupa1239 Kupang Malay	airm1240 alor1252 basa1293
7l lara1260 Larantuka Malay	dili1234 kong1297 lara1262 wure1235
7f mana1300
8l gora1261 Gorap
8l mala1481 Manado Malay
8l nort2828 North Moluccan Malay
7l papu1250 Papuan Malay
6l maka1305 Makassar Malay
6l mala1482 Malaccan Creole Malay
6l sril1245 Sri Lanka Malay
4l oldm1243 Old Malay
4f west2821
5l kend1254 Kendayan-Belangin	amba1264 bela1262 nucl1461
5l ment1251 Menterap
2f mina1272
3f nort2886
4f nort2887
5l tomb1243 Tombulu	tara1316 tomo1245
5l tond1251 Tondano	kaka1268 nucl1550 remb1251
5l tons1240 Tonsea	airm1241 kala1390 kaud1237 liku1244 maum1238
4l tont1239 Tontemboan	lang1325 sond1251 tomp1242
3l tons1239 Tonsawang
2f moke1241
3l moke1242 Moken	dung1255 jait1238 lbee1237
3l mokl1243 Moklen
2f nort3253
3f sara1342
4f mela1262
5f kaja1255
6f kaja1256
7l kaja1250 Kajaman
7l laha1253 Lahanan
6l seka1248 Sekapan
5f mela1255
6l cent2101 Central Melanau	bali1282 brui1237 dala1239 igan1242 muka1237 preh1243 sari1247 sega1245 sega1246 site1237
6l daro1239 Daro-Matu Melanau	daro1240 matu1262
6f sibu1259
7l kano1244 Kanowit-Tanjong Melanau
7l sibu1258 Sibu Melanau	bany1246 sedu1237
4f puna1279
5f mull1247
6l aohe1237 Aoheng-Seputan	aohe1238 sepu1237
6f hovo1240
7l hovo1239 Hobongan	nucl1559 semu1241
7l kere1285 Kereho
5f puna1280
6f aput1239
7l puna1267 Punan Aput
7l puna1278 Punan Batu 1
7l puna1268 Punan Merah
7l sian1255 Sihan
6f buka1263
7l buka1261 Bukat
7l buki1248 Bukitan	puna1269 puna1270
7l ukit1237 Ukit
6f puna1281
7l puna1275 Punan Bah-Biau	puna1276 puna1277
7l puna1266 Punan Tubu
7l saja1241 Sajau-Latti	latt1234 puna1271 puna1272 puna1273
3f kaya1335
4f kaya1336
5f kaya1333
6l baha1257 Bahau
6l bara1370 Baram Kayan	long1412 long1413
6l kaya1325 Kayan River Kayan	kaya1326 umal1240
6l mend1267 Mendalam Kayan
6f reja1244
7l busa1255 Busang Kayan	bela1259 long1414 maha1298
7l kaya1324 Kayan Mahakam
7l reja1241 Rejang Kayan	leme1239 lisu1251 long1408 long1409 long1410 long1411 maag1237 umad1241 umaj1240
5l muri1259 Murik (Malaysia)	huan1252 long1402 long1403 mera1243 ngor1244 puaa1234
4f moda1243
5l moda1244 Modang	bene1245 keli1252 liah1237 long1404 long1405 nahe1237
5l sega1243 Segai	kela1259 sega1244
3f nort3171
4f bera1263
5f bera1264
6f cent2097
7l cent2098 Central Berawan
7l east2486 East Berawan
6l west2564 West Berawan
5f cent2094
6f cent2272
7l kipu1237 Kiput	lemi1242 long1415 long1416
7l bela1260 Lemeting
7l tuto1241 Tutong
6f cent2273
7l lela1246 Lelak	dali1244 nucl1561
7l naro1251 Narom	miri1269 nucl1562
4l bint1246 Bintulu
4f kela1257
5l kela1258 Kelabit	bari1288 brun1244 lepu1240 libb1237 lonb1237
5l leng1260 Lengilu	binu1246 long1423 long1424 long1425
5l lund1271 Lundayeh	abai1239 adan1250 bala1312 kolu1246 lepu1239 lunb1237 lund1272 lund1273 pada1261 pake1237 trus1237
5l saba1265 Sa'ban	nucl1810 pada1263 tang1383
5l trin1273 Tring
4f keny1280
5f high1288
6f uppe1425
7l umal1239 Uma' Lasan	kaku1241 keme1241 long1401 luna1245 umab1240
7l umal1238 Uma' Lung
6l main1275 Usun Apau Kenyah	lepo1241 umab1239 umaj1239 umat1246
5f lowl1270
6l waha1238 Eastern Lowland Kenyah	umat1247
6f west2875
7f pena1271
8l east2485 Eastern Penan	pena1269
8f west2562
9l sebo1238 Sebop	bahm1237 liro1237 long1397 long1398 long1399 long1400 tinj1237
9l west2563 Western Penan	bokp1241 jela1245 nibo1237 pena1264 pena1265 pena1266 pena1267 pena1268 sipe1237
7l long1406 Western Lowland Kenyah	long1407 luga1238 nucl1560
3f saba1285
4l bolo1268 Bolongan
4f nort3172
5l bong1289 Bonggi
5l idaa1241 Ida'an	bega1240 nucl1564 subp1237
4f sout3154
5f grea1293
6f bisa1270
7l brun1245 Brunei Bisaya-Dusun	brun1250 brun1251
7l lotu1250 Lotud
7l saba1267 Sabah Bisaya
6f dusu1277
7f kada1292
8l cent2100 Kadazan Dusun	beau1240 bund1257 coas1294 dusu1275 kada1288 kiun1242 kota1278 kual1253 luba1252 meng1270 pahu1240 rana1248 soki1240 tamb1254 temp1235
8f sugu1244
9l mino1243 Minokok
9l sugu1243 Sugut Dusun	tala1287 tina1250
7l kima1244 Kimaragang	pita1246 sand1276 sons1244 tand1257
7l klia1235 Klias River Kadazan
7l kota1279 Kota Marudu Talantang
7l kuij1237 Kuijau
7f rung1260
8f dump1244
9l dump1242 Dumpas
9l labu1249 Labuk-Kinabatangan Kadazan	labu1250 lama1280 mang1410 suka1245
8l rung1259 Rungus	gons1237 nucl1563 nulu1237
7l tobi1239 Tobilung
6f pait1248
7l abai1240 Abai Sungai
7l seru1246 Serudung Murut
7l tomb1244 Tombonuo	ling1266
7f uppe1426
8l lana1236 Lanas Lobu	lobu1241 ruma1251
8l tamp1254 Tampias Lobu
8l uppe1427 Upper Kinabatangan	dusu1276 kala1392 maki1248 sina1268
5f grea1294
6f muru1275
7l abai1241 Abai Tubu-Abai Sembuak
7f east2724
8l kala1391 Kalabakan
8l okol1241 Okolod
8f selu1244
9l selu1243 Selungai Murut
9l semb1240 Sembakung Murut
7f nort3186
8l gana1277 Gana
8f lowl1273
9l book1241 Bookan	bauk1238 koko1270 teng1271
9l keni1249 Keningau Murut	ambu1245 dusu1272 naba1255
9l timu1262 Timugon Murut	beau1239 buka1260 dabu1242 kapa1254 lowe1413 muru1272 poro1254 sand1275 timu1263
8l palu1253 Paluan	dali1243 maka1309 nucl1558 pand1267 sook1243 taka1266
8f suma1273
9l taga1273 Tagal Murut	alum1248 mali1282 pens1238 rund1243 sala1270 sapu1250 suma1266 taga1274 tawa1276 tolo1257 toma1247
9f tidu1238
10l buru1304 Burusu
10f tidu1239
11l nort3262 Northern Tidung	labu1253 tanj1249
11l sout3241 Southern Tidung	nonu1239 penc1240 seda1264 semb1242 sesa1244 tara1317
6l papa1268 Papar
6l tata1257 Tatana
2f nort2873
3l alan1249 Alangan
3l iray1237 Iraya	abra1237 alag1243 pagb1237 pala1345 pamb1244 sant1417
3l tady1237 Tadyawan
2f nort3238
3l arta1239 Arta
3f caga1241
4f iban1268
5l adas1235 Adasen	east2476 west2551
5f atta1244
6l fair1238 Faire Atta
6l pamp1244 Pamplona Atta
6l pudt1235 Pudtol Atta
5f gadd1245
6f caga1242
7l gada1258 Ga'dang
7l gadd1244 Gaddang
6l cent2084 Central Cagayan Agta
6l itaw1240 Itawit
6l yoga1237 Yogad
5l iban1267 Ibanag	nort2880 sout2909
5l mala1534 Malaweg
4l isna1241 Isnag	baya1258 cala1256 diba1241 kara1488 tali1263
3l ilok1237 Iloko
3f meso1254
4l nort2875 Northern Alta
4f sout3211
5f cent2296
6f kali1310
7f itne1252
8l bino1237 Binongan Itneg
8l inla1260 Inlaod Itneg
7f kali1311
8f cent2282
9l lubu1243 Lubuagan Kalinga	able1237 bala1309 balb1237 guin1255 lubu1244
9f sout3203
10l sout2908 Bangad	bang1366 mall1247 suma1265 ting1252
10l butb1235 Butbut Kalinga
10f sout3207
11l madu1248 Madukayang Kalinga
11l lowe1412 Tanudan Kalinga	mina1271 pina1250 tina1249
8f masa1325
9l masa1307 Masadiit Itneg	masa1308 masa1309
9l moya1235 Moyadan Itneg
8f nort3226
9l limo1248 Limos Kalinga
9f nort3231
10l bana1288 Banao Itneg	bana1289 guba1246 mali1281
10l maba1279 Mabaka Valley Kalinga
6f nucl1754
7l bala1310 Balangao
7f bont1246
8f bont1247
9l cent2292 Central Bontoc	bayy1237 guin1256 sada1241
9l fina1242 Eastern-Southern Bontok	barl1240 east2881 kada1287 lias1237 sout3368
8f kank1245
9l kank1243 Kankanaey	baku1262 guin1257 kapa1253 mank1255
9f maen1236
10l maen1235 Maeng Itneg
10l nort2877 Northern Kankanay
7f ifug1247
8l amga1235 Amganad Ifugao	bana1290 burn1237
8f bata1319
9l bata1298 Batad Ifugao	ayan1239 ducl1237 nucl1544
9l mayo1262 Mayoyao Ifugao
8l tuwa1243 Tuwali Ifugao	hapa1237 hung1279 laga1242
7l isin1239 Isinai
5f sout2907
6l ilon1239 Ilongot	abak1243 egon1237 ibal1242 ital1283 iyon1237
6f west2550
7f nucl1542
8l iwak1237 I-Wak
8l ibal1244 Ibaloi	boko1268 dakl1237 kaba1284
8f kall1244
9l ahin1234 Ahin-Kayapa Kalanguya	kaya1320 tino1235
9l kele1259 Keley-i Kallahan	bayn1237 yatu1237
8l kara1487 Karao
7l pang1290 Pangasinan
4l sout2905 Southern Alta
3f nort3187
4l dupa1235 Dupaninan Agta	baro1254 bolo1267 camo1251 pala1346 pena1263 roso1237 sant1418 sant1419 tang1350 vall1250 yaga1257
4f nucl1755
5l casi1235 Casiguran-Nagtipunan Agta
5f para1320
6l agta1234 Agta-Pahanan
6l para1306 Paranan	pala1347
3f unun9992
4l dica1235 Dicamay Agta
2f nunu1252
3l kaye1241 Kayeli	leli1237 luma1237 nucl1527
3f pata1263
4f manu1263
5l huau1237 Huaulu
5l manu1258 Manusela	hatu1246 kani1284 mane1264 sout2894
4f nuau1240
5l nort2867 North Nuaulu
5l sout2895 South Nuaulu
3f piru1243
4f east2752
5f east2757
6l sepa1242 Sepa (Indonesia)
6l telu1263 Teluti	laha1252 west2539
5f sole1243
6l paul1238 Paulohi
6f sera1270
7f ambo1254
8f cent2289
9l laha1251 Laha (Indonesia)
9l seit1239 Seit-Kaitetu	kait1239 seit1240
8f nort3236
9l hitu1239 Hitu	hila1237 mama1274 more1257 nucl1529 waka1276
9l tule1244 Tulehu	lian1254 nucl1528 teng1269 tial1240
7l kaib1244 Kaibobo	hatu1245 nucl1530
7f ulia1238
8f hatu1247
9l haru1244 Haruku	hula1240 kail1252 pela1244 roho1238
9f hatu1244
10f elpa1239
11l amah1245 Amahai	maka1308 ruta1241 soah1237
11l nusa1245 Nusa Laut
10f sapa1250
11l latu1237 Latu
11l sapa1251 Saparua	ihas1239 ihas1240 kulu1256 siri1271
8l kama1362 Kamarian
4f west2843
5l asil1242 Asilulu	nege1241 nucl1531 uren1238
5f hoam1238
6f east2468
7l boan1242 Boano (Maluku)
7l lari1255 Larike-Wakasihu	alla1249 lari1256 waka1277
6f west2853
7l luhu1243 Luhu-Piru	batu1259 kela1256 nucl1532
7l mani1297 Manipa
3f thre1238
4f amal1243
5f nort3221
6l hulu1246 Hulung
6l lisa1239 Lisabata-Nuniali	kawa1278 lisa1240 nuni1252 suka1244
6l loun1239 Loun
6l sale1244 Saleman
6f ulat1237
7l alun1238 Alune	cent2077 cent2078 kair1264 nort2866 sout2893
7l naka1263 Naka'ela
5l yala1266 Yalahatan-Haruru-Awaiya
4l nort2864 Wemale	hora1237 kasi1255 uwen1237
2l pala1344 Palauan
2l reja1240 Rejang	keba1250 lebo1245 musi1242 pasi1255 rawa1266
2f sang1335
3f nort3174
4f nort2871
5l sang1337 Sangil	mind1256 sara1325
5l sang1336 Sangir	mang1409 nort2872 siau1244 sout2900 tama1333
4l tala1285 Talaud	aran1264 awit1237 beoo1241 dapa1237 essa1237 kabu1255 lira1237 nenu1237 sout2902
3f sout3155
4l bant1286 Bantik
4l rata1244 Ratahan
2f suma1277
3f toba1265
4f sout3166
5l bata1288 Batak Simalungun
5f sout2849
6f angk1248
7l bata1290 Batak Angkola
7l bata1291 Batak Mandailing
6l bata1289 Batak Toba
4f nort2831
5l bata1292 Batak Alas-Kluet	alas1254
5l bata1294 Batak Dairi
5l bata1293 Batak Karo	sing1240
3f nias1241
4l nias1242 Nias	batu1257 cent2397 nucl1464
4l siku1242 Sikule	leko1247 tapa1258
3l engg1245 Enggano
3l gayo1244 Gayo	boba1247 doro1264 serb1268 tamp1253
3l ment1249 Mentawai	nort2830 paga1237 saka1288 saum1237 sila1249 sima1259 sipu1239 sout2848 taik1253
3l nasa1239 Nasal
3l sime1241 Simeulue
2l sund1252 Sundanese	badu1237 band1361 bant1285 bino1239 bogo1241 breb1234 ciam1234 cire1239 cire1241 garu1248 indr1249 kara1518 kuni1271 maja1243 nort3412 pand1268 prin1241 sera1273 sume1243 sund1255 tang1385 tasi1238
2f tani1260
3f keit1238
4f keif1237
5l ford1242 Fordata	ford1243 ford1244 molo1261 sera1262
5l keii1239 Kei	keib1237 keik1237 taam1237 tani1256 taya1252
4f yamd1241
5f onin1244
6l onin1245 Onin	niku1237 ogar1237 pati1239 sepa1243
6l seka1247 Sekar
6l urua1244 Uruangnirin
5l yamd1240 Yamdena	nort2863 sout2891
3f bomb1263
4l argu1237 Arguni
4l bedo1237 Bedoanas
4l erok1237 Erokwanas	dare1243 gora1269
3f teor1239
4l kurr1245 Kur
4l teor1240 Teor	gaur1240 uttt1237
2f timo1265
3f east2894
4f cent2079
5l habu1241 Habu
5f tetu1244
6l tetu1245 Tetum	east2473 nort2869 sout2898
6l tetu1246 Tetun Dili
4f kawa1289
5l kair1265 Kairui-Midiki	kair1266 midi1237
5l naue1237 Nauete	naum1237 osom1237
5l waim1252 Waima'a
3l helo1243 Helong	funa1237 helo1244 helo1245
3f east2733
4l idat1237 Idaté
4l laka1255 Lakalei
3f rote1234
4f east2858
5f cent2375
6f east2859
7l bilb1242 Bilba	boka1251 diuu1237 lele1271 nucl1537
7l ring1244 Ringgou	land1257 nucl1538 oepa1237
6l term1237 Termanu	keka1234 korb1237 pada1259 pada1260 tala1297
5l lole1239 Lole	baaa1237 nort2870 sout2899
5l tiii1241 Tii
4f west2955
5l dela1251 Dela-Oenale	dela1252 oena1237
5f deng1254
6l deng1253 Dengka	east2474 lela1245 west2546
6f uabm1238
7l amar1273 Amarasi	amab1234 koto1251 rois1241 rois1242 rois1243
7f nort3357
8l baik1238 Baikeno	kais1241 taib1241 uist1237
8l uabm1237 Uab Meto	aman1264 amfo1237 baum1234 bibo1238 ketu1240 kopa1249 kusa1252 moll1242 tima1242
3f sout3382
4f baba1274
5f nort2859
6l daii1240 Dai
6l dawe1237 Dawera-Daweloor
6l nort2860 North Babar
5f sout2881
6f mase1249
7l cent2072 Central Masela
7l east2462 East Masela
7l seri1255 Serili
7l sout2883 Southeast Babar
7l west2535 West Masela
6f sout2882
7l empl1237 Emplawas
7l imro1237 Imroing
7l tela1241 Tela-Masbuar
5l west2548 West Damar
4l east2472 East Damar
4f luan1261
5f kisa1265
6l kisa1266 Kisar
6l roma1332 Roma
5f luan1262
6l leti1246 Leti (Indonesia)
6l luan1263 Luang	lako1246 luan1264 moaa1237 nucl1536 serm1234 weta1243
4l maku1277 Maku'a
4f sout2890
5l sela1259 Selaru	kand1302
5l selu1242 Seluwasan	maka1307 nucl1525
4f teun1242
5f nila1243
6l nila1244 Nila
6l seru1245 Serua
5l teun1241 Te'un
3f weta1246
4l galo1243 Galoli-Talur	baba1272 edii1237 haha1243 hiay1237 ilpu1240 ilwa1238 nana1259 nucl1541 talu1239
4f weta1245
5l iliu1237 Ili'uun	dadu1237 eray1237 esul1241 ilma1240 karb1242 klis1237 naba1254 tele1255 ustu1237
5f pera1258
6f pera1259
7l aput1237 Aputai	ilpu1239 lura1237 wele1238
7l pera1257 Perai	moni1260 uhak1237
6l tugu1245 Tugun	arwa1237 ilpo1237 kaha1239 mahu1237 masa1306 toml1237
2f toli1244
3l boan1243 Boano (Sulawesi)
3l toto1304 Totoli
2f west2817
3l ambe1248 Ambelau
3f sula1247
4f buru1322
5l buru1303 Buru (Indonesia)	cent2076 fogi1237 masa1305 waes1237
5l huku1237 Hukumina
5l lise1239 Lisela	nucl1526 taga1267
4l sula1248 Sula	face1237 fagu1237 fala1244 mang1408 sula1245
1f nort2899
2l kulo1238 Kulon
2l kulo1237 Pazeh-Kahabu	kaha1242 paze1234
2l sais1237 Saisiyat	taai1237 tung1292
1l paiw1248 Paiwan
1l puyu1239 Puyuma	nanw1237 pina1251
1l ruka1240 Rukai	buda1252 labu1252 maga1265 mant1271 tana1287 tona1238
1f tsou1250
2f kana1292
3l kana1286 Kanakanavu
3l saar1237 Saaroa
2l tsou1248 Tsou	duht1237 iimu1237 luht1237 tapa1257 tfue1237
1f west2572
2f cent2106
3l babu1240 Babuza	favo1235 poav1237 taok1237
3l papo1239 Papora-Hoanya	hoan1238 nucl1579
2l thao1240 Thao	braw1237 saof1235 shta1237
0f gong1255 Ta-Ne-Omotic
1l benc1235 Bench	merr1238 nucl1433 shee1239
1f gong1256
2l anfi1235 Anfillo
2l boro1277 Boro (Ethiopia)	amur1243 gami1244 guba1244 wemb1240
2f sout2835
3l kafa1242 Kafa	bosh1241 nucl1434
3l shek1244 Shekkacho
1f omet1238
2l char1269 Chara
2f east2423
3l kach1284 Kachama-Ganjule-Haro	ganj1241 gant1243 kach1285
3l koor1239 Koorete
3l zays1235 Zayse-Zergulla	zays1236 zerg1235
2f nort3161
3l bask1236 Basketo
3f cent2046
4f dawr1235
5l dawr1236 Dawro
5l gamo1243 Gamo
5l gofa1235 Gofa
4l dorz1235 Dorze
4l melo1242 Melo
4l oyda1235 Oyda
4l wola1242 Wolaytta	zala1240
3l male1284 Male (Ethiopia)
1l yems1235 Yemsa	fuga1235 toba1264
0f arau1255 Araucanian
1l huil1244 Huilliche	tses1238
1l mapu1245 Mapudungun	molu1245 pehu1241 picu1247
0f haid1248 Haida
1l nort2938 Northern Haida
1l sout2956 Southern Haida
0f nada1235 Naduhup
1f east2549
2l daww1239 Dâw
2f hupy1235
3l hupd1244 Hup	hupd1245 nehu1238 tuhu1238
3l yuhu1238 Yuhup
1l nade1244 Nadëb	para1323 rion1246 roca1234
0f kolo1268 Kolopom
1f kima1245
2l kima1246 Kimaama
2l rian1263 Riantana
1l ndom1245 Ndom
0f east2499 East Kutubu
1l fiwa1240 Fiwaga
1l foii1241 Foi	ifig1238 kafa1243 kutu1266 mubi1239
0f saha1239 Sahaptian
1l nezp1238 Nez Perce
1f saha1240
2f nort1527
3l wall1238 Northeast Sahaptin
3l yaki1237 Northwest Sahaptin	klik1240 nucl1237
2f sout1502
3l teni1238 Tenino
3l umat1237 Umatilla
0f bula1259 Bulaka River
1f jelm1234
2l yelm1242 Southern Yelmek	bibi1234 doda1234 galu1242 wobo1234
2l wana1273 Wanam Yelmek
1l makl1246 Maklew
0f naml1239 Namla-Tofanma
1l naml1240 Namla
1l tofa1246 Tofanma
0f japo1237 Japonic
1l hach1239 Hachijo
1f japa1256
2f japa1258
3l nucl1643 Japanese	aizu1241 akit1240 bans1249 bosh1242 chib1248 chic1269 chik1251 chik1252 chit1283 chug1253 chus1237 east2526 east2527 east2528 echi1237 ensh1237 fuku1241 fuku1242 fuku1243 gifu1238 gion1237 gosh1237 gunm1237 haka1241 hata1244 hich1237 hida1245 hira1247 hiro1237 hita1244 hokk1249 hoku1242 hoku1243 honi1246 hyoj1237 ibar1242 igaa1237 isee1237 iwam1258 iyob1237 izum1237 izuu1237 joet1237 kaga1258 kana1289 kana1290 kant1251 kawa1282 kese1237 kink1238 kita1251 kobe1244 kuma1281 kyot1238 kyus1238 maiz1237 miee1237 mika1255 mino1244 miya1258 moga1249 mori1272 muro1241 naga1405 naga1406 naga1407 naga1408 nago1242 namb1295 nans1238 niig1237 nort2934 noto1243 oita1237 okay1237 okus1237 okuy1237 omut1237 osak1237 owar1237 sado1237 saga1265 sase1237 semb1241 send1240 sens1241 shig1237 shik1243 shim1252 shim1253 shit1242 shiz1237 shon1252 sout2953 taji1247 tama1337 tang1357 toch1258 toho1244 toka1245 toku1245 toky1238 tosh1237 tott1237 toya1237 tsus1237 umpa1238 uonu1237 waka1278 waka1279 west2607 west2608 west2609 yama1261 yama1262 yama1263 yana1269 yona1240 yone1237
3l yila1234 Vernacular Atayalic Japanese
2l sats1241 Kagoshima	moro1291 osum1242 sats1242
2l oldj1239 Old Japanese
2l tsug1237 Tsugaru
1f ryuk1243
2f nort3255
3f amam1245
4l kika1239 Kikai	onot1238
4f nucl1644
5f okin1245
6l okin1246 Oki-No-Erabu	east2529 west2610
6l toku1246 Toku-No-Shima	kame1253
5f oshi1235
6l nort2935 Northern Amami-Oshima	naze1238 sani1272
6l sout2954 Southern Amami-Oshima
4l yoro1243 Yoron
3f okin1244
4l cent2126 Central Okinawan	kuda1249 naha1264 shur1243 tori1242
4l kuni1268 Kunigami	nago1243
2f ryuk1244
3f macr1267
4l yaey1239 Yaeyama	hate1238 hato1238 ishi1240 kabi1263 koha1246 kuro1243 shir1262 sona1243 take1256
4l yona1241 Yonaguni
3l miya1259 Miyako	cent2327 ikem1234 ikem1235 irab1238 kuri1272 miya1260 ogam1239 tara1319
0f kaur1274 Kaure-Kosare
1l kaur1271 Kaure-Narau
1l kosa1251 Kosadle
0f yuka1259 Yukaghir
1f koly1247
2l chuv1256 Chuvantsy
2l sout2750 Southern Yukaghir
1l yuka1240 Malyj Anjuj Omok
1l nort2745 Northern Yukaghir
0f huar1251 Huarpean
1l alle1238 Allentiac
1l mill1237 Millcayac
0f hmon1336 Hmong-Mien
1f hmon1337
2f nucl1714
3f jion1235
4f hone1239
5l pana1310 Pa Na
5l shee1238 She	lian1253 luof1238
4l jion1236 Jiongnai Bunu
3f nucl1720
4f east2369
5f nort3428
6f east2910
7l east2370 Eastern Qiandong Miao
7l sanq1234 Sanqiao
6l nort2747 Northern Qiandong Miao
5f sout3405
6l name1237 Ná-Meo
6l sout2754 Southern Qiandong Miao
4f nort2748
5l east2371 Eastern Xiangxi Miao
5l west2430 Western Xiangxi Miao
4f west2803
5f buna1280
6l naog1238 Baonao
6l buna1273 Bunu	bunu1265 dong1287 nunu1247
6l numa1251 Numao	dong1303 doum1240 numh1234
5f grea1295
6f chua1248
7f firs1234
8f huam1250
9l chua1256 Chuanqiandian Cluster Miao	blac1273 dana1256 nort3244 west3015
9l hmon1333 Hmong Daw	hmon1334 hmon1335 mong1333 petc1238
9l hmon1264 Hmong Njua
9f unun9990
10l hmon1263 Hmong Don
10l hmon1332 Hmong Dô
8l horn1235 Horned Miao
8l hmon1331 Sinicized Miao
7l smal1236 Gha-mu
6l larg1235 Diandongbei-Large Flowery Miao
6l geee1239 Ge	geji1239
6f guiy1235
7l nort1545 Northern Guiyang Hmong
7l sout1555 Southern Guiyang Hmong
7l sout2756 Southwestern Guiyang Hmong
6f huis1239
7l cent2013 Central Huishui Hmong
7l east2372 Eastern Huishui Hmong
7l nort2749 Northern Huishui Hmong
7l sout2755 Southwestern Huishui Hmong
6l luop1235 Luopohe Hmong
6f mash1238
7l cent1394 Central Mashan Hmong
7l nort1546 Northern Mashan Hmong
7l sout1556 Southern Mashan Hmong
7l west1507 Western Mashan Hmong
2f pahe1239
3f pahe1240
4l pahn1237 Pa-Hng
4l wuna1248 Wunai Bunu
3l youn1235 Younuo Bunu
1f mien1242
2l biao1254 Biao-Jiao Mien	biao1255 jiao1242
2f mien1243
3l biao1256 Biao Mon	nucl1324 shim1251
3l iumi1238 Iu Mien	cham1310 chia1260 daod1238 daol1241 daol1242 deot1238 quan1241 quan1242
3l kimm1245 Kim Mun	daoh1238 daoq1238
2f zaom1234
3l dzao1238 Dzao Min
3l yang1310 Yangchun Pai Yao
0f left1242 Left May
1l owin1240 Owiniga
1f nucl1244
2l amap1240 Ama (Papua New Guinea)
2f iter1240
3l bopa1235 Bo (Papua New Guinea)	kabo1249 niki1238 umur1238
3l iter1241 Iteri
2f nimo1248
3l nakw1240 Nakwi
3l nimo1247 Nimo
0f chiq1253 Chiquitano
1l chiq1248 Lomeriano-Ignaciano Chiquitano	conc1244 jesu1240 sani1274 sanj1279 sant1429
1l sanm1288 Migueleño Chiquitano
0f mixe1284 Mixe-Zoque
1f mixe1286
2f oaxa1241
3f lowl1268
4f lowl1269
5f lowl1263
6l coat1238 Coatlán Mixe	camo1252 coat1239
6l isth1238 Isthmus Mixe
6l maza1292 Mazatlán Mixe
5f midl1241
6l juqu1238 Juquila Mixe	nucl1646 ocot1241
6l nort2939 North Central Mixe	atit1238 cotz1238 mixe1283 mixi1242 olot1240 puxm1238 zaca1240
4l tlah1239 Tlahuitoltepec Mixe
3l toto1305 Totontepec Mixe
3l ulte1235 Ulterior-Mixe
2l olut1240 Oluta Popoluca
2l sayu1241 Sayula Popoluca
2l tapa1260 Tapachultec
1f zoqu1261
2f chia1261
3f chia1265
4l copa1236 Central-South Chiapas Zoque	cent2418 coap1234 copa1239 sout3409 tecp1236
4l rayo1235 Northeast Chiapas Zoque	chap1265 ocot1242 rayo1236
4l fran1266 Northern Chiapas Zoque	fran1272 ostu1241 sanp1256
3l jito1235 Jitotolteco
2l chim1300 Chimalapa Zoque
2f gulf1238
3l high1276 Highland Popoluca
3f texi1238
4l taba1264 Tabasco Zoque
4l texi1237 Texistepec Popoluca
0f fura1235 Furan
1l amda1238 Amdang
1l furr1244 Fur
0f jica1245 Jicaquean
1l toll1241 Tol
1l west2777 Western Jicaque
0f pauw1244 Pauwasi
1f east2530
2l emum1240 Emumu
2l kark1258 Karkar-Yuri	auia1238 nort2936 usar1244
2l yafi1240 Yafi
1f west2611
2l dubu1240 Dubu
2l towe1240 Towei
0f lepk1239 Lepki-Murkim-Kembra
1l kemb1250 Kembra
1l lepk1238 Lepki
1l murk1238 Murkim
0f kwal1257 Kwalean
1f hume1245
2l hume1246 Humene	lagu1249 nucl1625
2l uare1241 Uare	gari1255 nucl1626
1l mula1254 Mulaha	iaib1239 nucl1624
0f timo1261 Timor-Alor-Pantar
1f alor1249
2f kola1286
3l kula1280 Kula (Indonesia)	arum1243 iram1238 kula1281 kula1282 lare1250 nucl1584 suma1268 wate1238
3f sawi1258
4l sawi1256 Sawila	lala1269 lona1239 nucl1585 sali1296 sile1254
4l wers1238 Wersing	kola1287 lang1327 mane1265
2f nucl1821
3f alor1250
4f abui1242
5l abui1241 Abui	alak1254 atim1239 kobo1247 papu1257
5l kama1365 Kamang	kama1366 lemb1265 nucl1583 sibo1242 tiay1238 wata1250
4l kuii1253 Kui (Indonesia)	batu1261 kira1248 kuii1254
3l kafo1240 Kafoa
3f west2994
4f kaer1235
5f blag1241
6l blag1240 Blagar	apur1252 baka1276 coas1327 hint1235 lima1248 nort3371 pura1258 sout3349
6l rett1240 Reta
6l tere1277 Tereweng
5l kaer1234 Kaera
4l kelo1247 Klon	gend1248 hale1239 pang1294 prob1239
4f pant1258
5l nede1245 Nedebang
5f teiw1236
6l sarr1247 Sar (Indonesia)
6l teiw1235 Teiwa	dein1238 leba1239 mada1286
4f adan1252
5l adan1251 Adang	aimo1245
5l hama1240 Hamap
5l kabo1247 Kabola	kebu1247 meib1238 otva1238 pint1252 tang1351
4l lamm1241 Western Pantar	bian1250 kalo1261 tuba1277
1l buna1278 Bunak
1f east2520
2f fata1246
3l fata1247 Fataluku
3l oira1263 Oirata
2l maka1316 Makasae-Makalero	maka1317 makl1245
0f yuat1252 Yuat
1l chan1319 Changriwa
1l mekm1240 Mekmek
1f miya1267
2f bunm1234
3l biwa1243 Biwat
3l bunn1240 Bun
2l kyen1243 Kyenele
0f ramu1234 Ramu
1f agoa1234
2l abuu1241 Abu	auwa1242 nucl1640 sabu1256
2l goro1261 Gorovu
1f aian1241
2l aiom1240 Aiome
2l anor1241 Anor
1l bana1292 Banaro
1f goam1234
2f tang1354
3l anda1284 Andarum
3f tang1375
4l kang1291 Kanggape
4l tang1355 Tanggu
3l tang1356 Tanguat
2f tamo1242
3f brer1241
4l brer1240 Breri
4l romk1240 Romkun
3l akru1241 Chini
3l inap1241 Itutang-Inapang
3f unun9900
4l igan1243 Igana
4l komi1271 Kominimung
1f lowe1439
2f wagg1235
3l bore1247 Borei	bore1248 boro1280 botb1238
3f bosn1247
4l awar1249 Awar	nubi1252 nucl1639
4l bosn1248 Bosngun
3f wata1252
4l kaia1245 Kaian
4l wata1253 Watam
2f kire1239
3l kire1240 Kire
3f mika1254
4l arua1260 Aruamu
4l sepe1240 Sepen
1l raoo1244 Rao	lioo1241 ndra1238
0f sout2772 Southern Daly
1l murr1258 Murriny Patha	murr1259 murr1260 murr1261
1l nang1259 Nangikurrunggurr	ngan1297 ngan1298
0f tura1263 Turama-Kikori
1l rumu1243 Rumu
1f tura1264
2l bari1298 Barikewa
2l ikob1240 Ikobi	gora1265 mena1240 meni1246 pimu1238 utab1238
2l mouw1234 Mouwase
0f yano1268 Yanomamic
1f nina1239
2l nina1238 Ninam	cent2369 nort2981 sout2993
2f yano1266
3f yano1267
4l yano1261 Yanomamö	coba1238 west2639 yano1265
4l yano1262 Yanomám	east2554 yana1273 yano1263 yano1264
3l yaro1235 Yaroame	jaua1242 mohi1234 nano1240
1l sanu1240 Sanumá	sano1234 sano1235 sano1236
1f uncl1519
2l yano1269 Yãnoma
0f guai1249 Guaicuruan
1f guai1250
2l abip1241 Abipon
2f qomm1235
3l moco1246 Mocoví
3f pila1244
4l pila1245 Pilagá	chac1252 toba1270
4l toba1269 Toba	nort2983 sout2995
1l kadi1248 Kadiwéu
0f chim1311 Chimakuan
1l chim1310 Chimakum
1l quil1240 Quileute	hohh1236 nucl1246
0f sepi1257 Sepik
1l abau1245 Abau
1l amal1242 Amal
1f iwam1259
2f iwam1260
3l iwam1256 Iwam
3l sepi1255 Sepik Iwam
2f woga1248
3l chen1259 Chenapian
3l woga1249 Wogamusin
1f nuku1256
2f kwan1286
3l kwan1278 Kwanga	apos1239 bong1290 tauu1239 wasa1246
3l mend1268 Mende (Papua New Guinea)
2l kwom1262 Kwoma
1f ramm1241
2l awtu1239 Awtuw
2f pouy1239
3l kara1495 Karawa
3l pouy1238 Pouye	bouy1241 maur1241
1f sepi1258
2f cent2234
3f bahi1255
4l bahi1254 Bahinemo
4l beri1253 Berinomo	bita1253
4l nigi1241 Nigilu
4l wagu1234 Wagu
3f nucl1586
4l bisi1244 Bisis
4f kapr1244
5l kapr1245 Kapriman	kara1493 nucl1587
5l wata1251 Watakataui
4l mari1432 Mari (East Sepik Province)
4l suma1269 Sumariup
2f east2496
3l alam1246 Alamblak	kara1494 kuve1239
3l kani1285 Kaningra
2f west2576
3f hewa1240
4l hewa1241 Hewa	cent2108 lowe1414 nort2904 uppe1428
4l niks1238 Niksek	gabi1241 meiy1238 seti1247
4l piam1243 Piame
3l sani1270 Saniyo-Hiyewe	hiyo1238 sani1271
1f sepi1256
2f mayo1278
3l yess1239 Yessan-Mayo	mayo1263 yawu1237
3f yimi1235
4l ayip1235 Ayi (Papua New Guinea)
4l kalo1262 Kalou
4l pasi1259 Pasi
2f mehe1244
3l mehe1243 Mehek
3l pahi1246 Pahi
1f yell1247
2l akkk1240 Ak
2l awun1245 Auwon
2l nami1256 Namia
0f huit1251 Huitotoan
1f nonu1240
2l nonu1241 Nonuya
2l ocai1244 Ocaina	duka1249 ibot1242
1f nucl1659
2f mini1255
3l mini1256 Minica Huitoto
3l muru1274 Murui Huitoto	mica1243
2l nupo1240 Nüpode Huitoto
1f unun9983
2l ando1254 Andoquero
2l coer1236 Coeruna
0f nubi1251 Nubian
1f cent2232
2l birk1242 Birked
2f kord1246
3f east2715
4l dair1239 Dair
4l kada1282 Kadaru	daba1243 kafi1242 kuld1238 kurt1249 kuru1303 nucl1343
4l ghul1238 Uncunwee
3f west2807
4l dill1242 Dilling	debr1242 nucl1344
4l elhu1238 El Hugeirat
4l kark1256 Karko
4l wali1262 Wali (Sudan)
2f unun9942
3l hara1258 Haraza
1l mido1240 Midob	kaag1238 shel1243 urrt1238
1f nile1239
2l kenu1236 Kenuzi-Dongola	dong1288 kenu1243
2f nobi1239
3l nobi1240 Nobiin	fiya1238 maha1295
3l oldn1245 Old Nubian
0f jarr1235 Jarrakan
1l kitj1240 Kitja
1f miri1274
2l gadj1243 Gajirrabeng
2l miri1266 Miriwung
0f manu1261 Manubaran
1l doro1266 Doromu-Koki	koki1243 koki1244 kori1263
1l mari1438 Maria (Papua New Guinea)	amot1240 didi1260 gebi1241 imil1243 mari1439 oibu1239 uder1239
0f coch1271 Cochimi-Yuman
1f coch1276
2l coch1272 Cochimi
2l robi1235 Robinia
1f yuma1250
2f gene1244
3f delt1253
4l coco1261 Cocopa
4f dieg1234
5l ipai1240 Ipai
5l kumi1248 Tipai
4l kwat1246 Kwatl
3f paii1252
4l hava1248 Havasupai-Walapai-Yavapai	hava1249 wala1270 yava1252
4l paip1241 Paipai
3f rive1260
4l mari1440 Maricopa
4l moha1256 Mohave
4l quec1382 Quechan
2l kili1268 Kiliwa
0f inan1242 Inanwatan
1l duri1243 Duriankere
1l suab1238 Suabo
0l fasu1242 Fasu	kaib1243 namo1245 some1244
0l wash1253 Washo
0l taua1242 Tauade
0l puel1244 Puelche
0l tuxa1239 Tuxá
0l beto1236 Betoi-Jirara	ayri1234 beto1237 jira1248 lola1252 mafi1234 nucl1771 quil1257 situ1240 situ1241
0l else1239 Elseng
0l ando1256 Andoque	ando1257 urek1234
0l pyuu1245 Pyu
0l moch1259 Mochica
0l atak1252 Atakapa	east2802 west2881
0l kwaz1243 Kwaza
0l cams1241 Camsá
0l dibi1240 Dibiyaso
0l sech1236 Sechuran	olmo1234 secc1234
0l kuna1268 Kunama	aima1242 bark1246 bita1252 ilit1242 mard1244 soko1249 taka1265 tigr1252 tika1245
0l yetf1238 Yetfa
0l kung1259 Kungarakany
0l cand1248 Candoshi-Shapra	chap1270 chir1297 huit1253 kand1305 mura1278
0l buru1296 Burushaski	hunz1248 naga1398 yasi1237
0l lafo1243 Lafofa	jebe1248 jebe1249 nucl1340
0l cofa1242 Cofán	agua1254 sant1434
0l lule1238 Lule
0l sulk1246 Sulka
0l mose1249 Mosetén-Chimané	chim1313 cove1234 sant1467
0l tiwi1244 Tiwi
0l cani1243 Canichana
0l kena1236 Kenaboi
0l oyst1235 Oyster Bay-Big River-Little Swanport
0l sume1241 Sumerian
0l yura1255 Yuracaré	mans1263 solo1241
0l lavu1241 Lavukaleve
0l saus1247 Sause
0l leco1242 Leco
0l adai1235 Adai
0l mara1266 Maratino
0l mpur1239 Mpur	ajiw1238 siri1272
0l guri1248 Muno
0l coah1252 Coahuilteco
0l mink1237 Minkin
0l cuit1236 Cuitlatec
0l guac1239 Guachi
0l kibi1239 Kibiri	aird1238 poro1255
0l arut1244 Arutani	awak1251 urua1245
0l alse1251 Alsea-Yaquina	alse1252 yaqu1250
0l siam1242 Siamou	band1350
0l laal1242 Laal	laab1237 nucl1429
0l kari1254 Kariri	dzub1241 kamu1237 kipe1235 sabu1246
0l paya1236 Payagua
0l savo1255 Savosavo
0l mass1263 Massep
0l kaki1249 Kaki Ae
0l puin1248 Puinave
0l take1257 Takelma
0l tall1235 Tallán	cata1293 cola1238
0l sand1273 Sandawe
0l yele1255 Yele	abal1238 bouu1238 dami1238 jaru1255 jinj1238 wula1246
0l taus1253 Taushiro
0l dama1272 Damal	amon1239 amun1245 engg1246 nucl1638
0l touo1238 Touo
0l bira1253 Ongota
0l mola1238 Molale
0l cent2045 Jalaa
0l hrus1242 Hruso	hush1234 nucl1287
0l timu1245 Timucua	tawa1290 timu1265
0l anem1249 Anem	akib1234 coas1322
0l hadz1240 Hadza
0l shom1245 Shom Peng
0l jira1235 Jirajaran	ayom1234 gayo1245 jira1249
0l pume1238 Pumé
0l zuni1245 Zuni
0l puqu1242 Puquina
0l guat1253 Guató
0l sape1238 Sapé
0l waor1240 Waorani
0l mata1275 Matanawí
0l vile1241 Vilela
0l come1251 Comecrudan	come1253 garz1234 mamu1257
0l tana1288 Tanahmerah
0l wara1303 Warao	guya1255 vene1264
0l omur1241 Omurano
0l atac1235 Atacame
0l sali1253 Salinan	anto1235 migu1236
0l bilu1245 Bilua
0l yama1264 Yámana	cent2363 east2853 hatu1248 sout3330 ufya1234 west2943 woll1234 woll1235
0l tuni1252 Tunica
0l etru1241 Etruscan
0l chit1248 Chitimacha
0l kehu1238 Kehu
0l wiru1244 Wiru
0l kimk1238 Kimki
0l abun1252 Abun	abun1253 abun1254 abun1255
0l pira1253 Pirahã	mura1273
0l tabo1241 Tabo	aram1254 flyr1238
0l umbu1235 Umbugarla
0l cayu1241 Cayuse
0l kara1497 Karami
0l bang1363 Bangime
0l maku1246 Máku
0l rama1271 Ramanos
0l xuku1239 Xukurú	para1322 xucu1234
0l mimi1240 Mimi-Gaudefroy
0l anda1286 Andaqui
0l boga1247 Bogaya
0l wadj1254 Wadjiginy	pung1239
0l morb1239 Mor (Bomberai Peninsula)
0l burm1264 Burmeso
0l kusu1250 Kusunda
0l klam1254 Klamath-Modoc
0l aika1237 Aikanã	masa1312
0l kuja1239 Kujarge
0l fuyu1242 Fuyug	cent2124 nort2928 nort2929 west2603
0l kuot1243 Kuot
0l kara1289 Karankawa
0l karo1304 Karuk
0l guam1236 Guamo	sanj1287 sant1461
0l kapo1250 Kapori
0l pank1250 Pankararú
0l taia1239 Taiap
0l tonk1249 Tonkawa
0l suar1238 Asabano
0l muni1258 Muniche
0l chim1301 Chimariko
0l yuch1247 Yuchi
0l papi1255 Papi
0l kute1249 Kutenai
0l iber1250 Iberian
0l yuru1243 Yurumanguí
0l taru1236 Taruma
0l otii1244 Oti
0l yale1246 Yale
0l cayu1262 Cayubaba
0l demm1245 Dem
0l usku1243 Usku
0l iton1250 Itonama
0l abis1238 Aewa
0l pele1245 Pele-Ata	ataa1241 pele1246
0l basq1248 Basque	alto1237 alto1238 aval1237 basq1249 basq1250 bisc1236 east1470 guip1235 labo1236 ronc1236 west1508
0l wage1238 Wageman
0l tamb1257 Tambora
0l tini1245 Tinigua	pami1248 tini1247
0l beot1247 Beothuk
0l duna1248 Duna
0l elam1244 Elamite
0l bert1248 Berta	bake1241 dabu1241 fada1248 goba1245 mayu1240 shur1242 undu1236
0l kunz1244 Kunza
0l movi1243 Movima
0l nara1262 Nara	east2795 higi1240 koyt1238 moga1248 sant1412 west2879
0l fuln1247 Fulniô	fuln1248 yate1241
0l mato1253 Mato Grosso Arára
0l kano1245 Kanoê
0l coto1248 Cotoname
0l paez1247 Páez	nort3373 pani1260 pita1247
0l seri1257 Seri
0l molo1262 Molof
0l kolp1236 Kol (Papua New Guinea)	koll1254 suii1244
0l urar1246 Urarina
0l esse1238 Esselen
0l abin1243 Abinomn
0l timo1237 Timote-Cuica	cuic1235 migu1234 mirr1241 mucu1234 timo1263
0l hatt1246 Hattic
0l iran1263 Irántxe-Münkü	iran1264 munk1243
0l cull1235 Culli
0l trum1247 Trumai
0l shab1252 Shabo
0l yana1271 Yana	cent2137 nort2963 sout2980 yahi1243
0l odia1239 Odiai
0l chon1248 Chono
0l sius1254 Siuslaw
0l pura1257 Purari	iaii1238
0l mure1235 Mure
0l niha1238 Nihali
0l guai1237 Guaicurian
0l mawe1251 Mawes
0l yuwa1244 Hoti
0l gaga1251 Gaagudju
0l mero1237 Meroitic
0l lara1258 Laragia
0l yera1243 Yerakai
0l gule1241 Gule
0l pawa1255 Pawaia	aura1242 haur1243
0l natc1249 Natchez
0l moro1289 Marori
)glottolog";
// clang-format on

}  // namespace korvel::db

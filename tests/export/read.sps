* What PSPP reads from the session's SPSS files.
GET FILE='work.sav'.
DISPLAY DICTIONARY.
LIST.
IMPORT FILE='work.por'.
DISPLAY DICTIONARY.
LIST.

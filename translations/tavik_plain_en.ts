<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>RefusalTexts</name>
    <message>
        <source>Die Seitenlänge %1 muss größer als 0 sein.</source>
        <translation>The side length %1 must be greater than 0.</translation>
    </message>
    <message>
        <source>Der Elastizitätsmodul E muss größer als 0 sein.</source>
        <translation>Young&apos;s modulus E must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Plattendicke t muss größer als 0 sein.</source>
        <translation>The plate thickness t must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Plattendicke t ist zu klein: E·t³ ergibt 0.</source>
        <translation>The plate thickness t is too small: E·t³ gives 0.</translation>
    </message>
    <message>
        <source>Die Querdehnzahl mue muss größer als -1 und kleiner als 1 sein.</source>
        <translation>Poisson&apos;s ratio mue must be greater than -1 and less than 1.</translation>
    </message>
    <message>
        <source>Die Seitenlänge der Belastung %1 darf nicht negativ sein.</source>
        <translation>The side length of the load %1 must not be negative.</translation>
    </message>
    <message>
        <source>Die Belastung ist größer als die Platte: 2·%1 darf nicht größer als %2 sein.</source>
        <translation>The load is larger than the plate: 2·%1 must not be greater than %2.</translation>
    </message>
    <message>
        <source>Die Belastung liegt nicht ganz auf der Platte: %1 - %2 darf nicht kleiner als 0 sein.</source>
        <translation>The load does not lie wholly on the plate: %1 - %2 must not be less than 0.</translation>
    </message>
    <message>
        <source>Die Belastung liegt nicht ganz auf der Platte: %1 + %2 darf nicht größer als %3 sein.</source>
        <translation>The load does not lie wholly on the plate: %1 + %2 must not be greater than %3.</translation>
    </message>
    <message>
        <source>Die Zahl der Reihenglieder %1 muss zwischen 1 und %2 liegen.</source>
        <translation>The number of series terms %1 must lie between 1 and %2.</translation>
    </message>
    <message>
        <source>Es sind mindestens 2 Ausgabestellen zu wählen! (%1)</source>
        <translation>Choose at least 2 output points! (%1)</translation>
    </message>
    <message>
        <source>Zu viele Ausgabestellen: nzx · nzy darf höchstens %1 betragen.</source>
        <translation>Too many output points: nzx · nzy may be at most %1.</translation>
    </message>
    <message>
        <source>Die Eingaben ergeben keine endliche Lösung (Zahlenüberlauf).</source>
        <translation>The inputs give no finite solution (numeric overflow).</translation>
    </message>
    <message>
        <source>Für diese Berechnung reicht der Speicher nicht aus.</source>
        <translation>There is not enough memory for this calculation.</translation>
    </message>
    <message>
        <source>Die Berechnung ist fehlgeschlagen.</source>
        <translation>The calculation failed.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Positionsdatei von Tavik (kein gültiges JSON).</source>
        <translation>The file is not a Tavik position file (no valid JSON).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Positionsdatei von Tavik (kein JSON-Objekt).</source>
        <translation>The file is not a Tavik position file (no JSON object).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Positionsdatei von Tavik (Format).</source>
        <translation>The file is not a Tavik position file (format).</translation>
    </message>
    <message>
        <source>Die Positionsdatei hat eine Version, die dieses Programm nicht lesen kann (gelesen wird Version %1).</source>
        <translation>The position file has a version this program cannot read (it reads version %1).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Positionsdatei von Tavik (ohne &quot;input&quot;).</source>
        <translation>The file is not a Tavik position file (without &quot;input&quot;).</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird ein Text.</source>
        <translation>Invalid value for &quot;%1&quot;: a text is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird ein Text ohne Steuerzeichen.</source>
        <translation>Invalid value for &quot;%1&quot;: a text without control characters is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird eine Zahl.</source>
        <translation>Invalid value for &quot;%1&quot;: a number is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird eine Zahl im Bereich einer Gleitkommazahl.</source>
        <translation>Invalid value for &quot;%1&quot;: a number in the range of a floating-point number is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird eine ganze Zahl.</source>
        <translation>Invalid value for &quot;%1&quot;: a whole number is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird eine ganze Zahl von -32768 bis 32767.</source>
        <translation>Invalid value for &quot;%1&quot;: a whole number from -32768 to 32767 is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird true oder false.</source>
        <translation>Invalid value for &quot;%1&quot;: true or false is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird ein Objekt.</source>
        <translation>Invalid value for &quot;%1&quot;: an object is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird eine Liste von Lasten.</source>
        <translation>Invalid value for &quot;%1&quot;: a list of loads is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird &quot;patch&quot;, &quot;point&quot; oder &quot;line&quot;.</source>
        <translation>Invalid value for &quot;%1&quot;: &quot;patch&quot;, &quot;point&quot; or &quot;line&quot; is expected.</translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet wird &quot;x&quot; oder &quot;y&quot;.</source>
        <translation>Invalid value for &quot;%1&quot;: &quot;x&quot; or &quot;y&quot; is expected.</translation>
    </message>
    <message>
        <source>%1: Jeder Wert muss eine endliche Zahl sein.</source>
        <translation>%1: Every value must be a finite number.</translation>
    </message>
    <message>
        <source>%1: Die Seitenlängen c und d dürfen nicht negativ sein.</source>
        <translation>%1: The side lengths c and d must not be negative.</translation>
    </message>
    <message>
        <source>%1: Die Belastung liegt nicht ganz auf der Platte.</source>
        <translation>%1: The load does not lie wholly on the plate.</translation>
    </message>
    <message>
        <source>%1: Die Einzellast liegt nicht auf der Platte.</source>
        <translation>%1: The point load does not lie on the plate.</translation>
    </message>
    <message>
        <source>%1: Die halbe Länge darf nicht negativ sein.</source>
        <translation>%1: The half length must not be negative.</translation>
    </message>
    <message>
        <source>%1: Die Linienlast liegt nicht ganz auf der Platte.</source>
        <translation>%1: The line load does not lie wholly on the plate.</translation>
    </message>
    <message>
        <source>Last </source>
        <translation>Load </translation>
    </message>
    <message>
        <source>Ungültiger Wert für &quot;%1&quot;: erwartet werden vier Buchstaben S (gelenkig), C (eingespannt) oder F (frei) für die Ränder x = 0, x = lx, y = 0, y = ly, z. B. &quot;CCSS&quot;.</source>
        <translation>Invalid value for &quot;%1&quot;: four letters S (simply supported), C (clamped) or F (free) are expected for the edges x = 0, x = lx, y = 0, y = ly, e.g. &quot;CCSS&quot;.</translation>
    </message>
    <message>
        <source>Die Lagerung edges = %1 hält die Platte nicht: sie kann sich als starrer Körper bewegen. Mindestens ein Rand muss eingespannt oder zwei Ränder müssen gelenkig gelagert sein.</source>
        <translation>The supports edges = %1 do not hold the plate: it can move as a rigid body. At least one edge must be clamped or two edges simply supported.</translation>
    </message>
</context>
<context>
    <name>assets</name>
    <message>
        <source>Schnitt in x-Richtung</source>
        <translation>Section in x</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Auflagerkräfte (Ersatzquerkräfte der Ränder)
</source>
        <translation>Support forces (effective shear forces of the edges)
</translation>
    </message>
    <message>
        <source>: max </source>
        <translation>: max </translation>
    </message>
    <message>
        <source>, Summe </source>
        <translation>, total </translation>
    </message>
    <message>
        <source>    größter Wert </source>
        <translation>    largest value </translation>
    </message>
    <message>
        <source> bei </source>
        <translation> at </translation>
    </message>
    <message>
        <source>, kleinster Wert </source>
        <translation>, smallest value </translation>
    </message>
    <message>
        <source>    direkt ins Auflager </source>
        <translation>    directly into the support </translation>
    </message>
    <message>
        <source>Lasten auf den Rändern (direkt ins Auflager, die Platte trägt sie nicht)
</source>
        <translation>Loads on the edges (directly into the support, the plate does not carry them)
</translation>
    </message>
    <message>
        <source>  Last </source>
        <translation>  Load </translation>
    </message>
    <message>
        <source>, auf </source>
        <translation>, on </translation>
    </message>
    <message>
        <source>Eckkräfte (nach unten zu halten)
</source>
        <translation>Corner forces (to be held down)
</translation>
    </message>
    <message>
        <source>Aufgebrachte Last </source>
        <translation>Applied load </translation>
    </message>
    <message>
        <source>, Gleichgewicht </source>
        <translation>, balance </translation>
    </message>
    <message>
        <source>Bemessungsmomente (Wood–Armer) und Hauptmomente
</source>
        <translation>Design moments (Wood–Armer) and principal moments
</translation>
    </message>
    <message>
        <source> bei i = </source>
        <translation> at i = </translation>
    </message>
    <message>
        <source>größtes m1</source>
        <translation>largest m1</translation>
    </message>
    <message>
        <source>kleinstes m2</source>
        <translation>smallest m2</translation>
    </message>
    <message>
        <source>Kontrollwerte (</source>
        <translation>Check values (</translation>
    </message>
    <message>
        <source> Reihenglieder, Raster </source>
        <translation> series terms, grid </translation>
    </message>
    <message>
        <source>, mehr Glieder </source>
        <translation>, more terms </translation>
    </message>
    <message>
        <source>, feineres Raster </source>
        <translation>, finer grid </translation>
    </message>
    <message>
        <source>, Änderung </source>
        <translation>, change </translation>
    </message>
    <message>
        <source>% und </source>
        <translation>% and </translation>
    </message>
    <message>
        <source>  Auflagerkräfte (Änderungen bezogen auf den eigenen Betrag, mindestens auf ein Zehntel des größten ihrer Art):
</source>
        <translation>  Support forces (changes relative to their own magnitude, at least to a tenth of the largest of their kind):
</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>, Schwankung der Reihe </source>
        <translation>, spread of the series </translation>
    </message>
    <message>
        <source>(!) Abweichung über </source>
        <translation>(!) Deviation above </translation>
    </message>
    <message>
        <source>%: mehr Reihenglieder oder mehr Ausgabestellen wählen.
</source>
        <translation>%: choose more series terms or more output points.
</translation>
    </message>
    <message>
        <source>(!) Ohne Grenzwert: </source>
        <translation>(!) No limit: </translation>
    </message>
    <message>
        <source>  --contour Q DATEI Farbbild der Größe Q als PNG oder SVG (nach der Endung):
</source>
        <translation>  --contour Q FILE  contour picture of quantity Q as PNG or SVG (by the ending):
</translation>
    </message>
    <message>
        <source>Draufsicht mit Isolinien, Farbskala, Extremwerten, Lasten
</source>
        <translation>plan view with isolines, colour scale, extremes, loads
</translation>
    </message>
    <message>
        <source>und Auflagern, aus der Reihe auf einem eigenen Raster; Q ist
</source>
        <translation>and supports, from the series on a grid of its own; Q is
</translation>
    </message>
    <message>
        <source>  --size BxH        Breite und Höhe des Farbbilds in Bildpunkten (Vorgabe </source>
        <translation>  --size WxH        width and height of the contour picture in pixels (default </translation>
    </message>
    <message>
        <source> bis </source>
        <translation> to </translation>
    </message>
    <message>
        <source>--contour erwartet zwei Angaben: die Größe (</source>
        <translation>--contour expects two values: the quantity (</translation>
    </message>
    <message>
        <source>) und die Datei.</source>
        <translation>) and the file.</translation>
    </message>
    <message>
        <source>Die Größe für --contour muss eine von </source>
        <translation>The quantity for --contour must be one of </translation>
    </message>
    <message>
        <source> sein, nicht &quot;</source>
        <translation>, not &quot;</translation>
    </message>
    <message>
        <source>Die Datei für --contour muss auf .png oder .svg enden: &quot;</source>
        <translation>The file for --contour must end in .png or .svg: &quot;</translation>
    </message>
    <message>
        <source>--size erwartet BREITExHÖHE in Bildpunkten, je </source>
        <translation>--size expects WIDTHxHEIGHT in pixels, each </translation>
    </message>
    <message>
        <source>, etwa 1200x900, nicht &quot;</source>
        <translation>, such as 1200x900, not &quot;</translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl wie 1,5 oder 2.5e3</source>
        <translation>a number such as 1,5 or 2.5e3 is expected</translation>
    </message>
    <message>
        <source>der Betrag der Zahl ist zu groß</source>
        <translation>the magnitude of the number is too large</translation>
    </message>
    <message>
        <source>Unbekannte Angabe &quot;</source>
        <translation>Unknown argument &quot;</translation>
    </message>
    <message>
        <source>&quot;: erwartet wird NAME=WERT.</source>
        <translation>&quot;: NAME=VALUE is expected.</translation>
    </message>
    <message>
        <source>Unbekannte Eingabe &quot;</source>
        <translation>Unknown input &quot;</translation>
    </message>
    <message>
        <source>&quot; (siehe --help).</source>
        <translation>&quot; (see --help).</translation>
    </message>
    <message>
        <source>erwartet wird UTF-8-Text ohne Steuerzeichen</source>
        <translation>UTF-8 text without control characters is expected</translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl von -32768 bis 32767</source>
        <translation>a number from -32768 to 32767 is expected</translation>
    </message>
    <message>
        <source>) als PNG
  --scale N         Twips je Bildpunkt der Grafik (Vorgabe 15, 2 bis 1440)
</source>
        <translation>) as PNG
  --scale N         twips per pixel of the graphics (default 15, 2 to 1440)
</translation>
    </message>
    <message>
        <source>  --report DATEI    Bericht als PDF (A4)
  --check-report DATEI
                    Prüfbericht als PDF (A4): Skizze, Annahmen, Eingaben, Maxima,
                    Auflager, Kontrollwerte, Farbbilder, Tabelle und Prüfsumme;
                    Datum aus SOURCE_DATE_EPOCH, sonst heute; gleiche Eingaben,
                    gleiche Datei
  --supports        zusätzlich Auflagerkräfte, Eckkräfte, Gleichgewicht und
                    Bemessungsmomente (mit --csv deren Spalten)
  --check           zusätzlich Kontrollwerte: Reihe mit mehr Gliedern, feineres Raster
  --load &apos;ART NAME=WERT ...&apos;
                    eine weitere Last, je Last einmal: patch pz c d u v, point P u v,
                    line along=x|y q centre half_length at; dazu name=TEXT
  --input DATEI     Eingaben aus einer Positionsdatei oder einer Ausgabe von
                    --json; NAME=WERT gilt darüber; - liest stdin
  --batch DATEI     je Zeile eine Position (JSON Lines, - liest stdin); je Zeile
                    ein Ergebnis wie --json, in derselben Reihenfolge, oder
                    {&quot;line&quot;: N, &quot;error&quot;: &quot;...&quot;}; Rückgabewert 0 nur, wenn
                    jede Zeile gelang
  --help, --version

Fehlerhafte Eingaben werden auf stderr gemeldet; der Rückgabewert ist dann 2.
Lässt sich eine Datei oder die Ausgabe nicht schreiben, ist er 1.
</source>
        <translation>  --report FILE     report as PDF (A4)
  --check-report FILE
                    check report as PDF (A4): sketch, assumptions, inputs, maxima,
                    supports, check values, contour pictures, table and checksum;
                    date from SOURCE_DATE_EPOCH, else today; same inputs,
                    same file
  --supports        support forces, corner forces, balance and design
                    moments too (with --csv their columns)
  --check           check values too: series with more terms, finer grid
  --load &apos;KIND NAME=VALUE ...&apos;
                    a further load, once per load: patch pz c d u v, point P u v,
                    line along=x|y q centre half_length at; and name=TEXT
  --input FILE      inputs from a position file or an output of --json;
                    NAME=VALUE applies on top; - reads stdin
  --batch FILE      one position per line (JSON Lines, - reads stdin); per line
                    a result like --json, in the same order, or
                    {&quot;line&quot;: N, &quot;error&quot;: &quot;...&quot;}; exit status 0 only when
                    every line succeeded
  --help, --version

Faulty inputs are reported on stderr; the exit status is then 2.
When a file or the output cannot be written, it is 1.
</translation>
    </message>
    <message>
        <source>--plot erwartet zwei Angaben: die Größe Q (</source>
        <translation>--plot expects two values: the quantity Q (</translation>
    </message>
    <message>
        <source>--scale erwartet eine Zahl (Twips je Bildpunkt).</source>
        <translation>--scale expects a number (twips per pixel).</translation>
    </message>
    <message>
        <source>--report erwartet den Namen der PDF-Datei.</source>
        <translation>--report expects the name of the PDF file.</translation>
    </message>
    <message>
        <source>--check-report erwartet den Namen der PDF-Datei.</source>
        <translation>--check-report expects the name of the PDF file.</translation>
    </message>
    <message>
        <source>--input erwartet den Namen der Positionsdatei (oder - für stdin).</source>
        <translation>--input expects the name of the position file (or - for stdin).</translation>
    </message>
    <message>
        <source>--batch erwartet den Namen der Datei mit einer Position je Zeile.</source>
        <translation>--batch expects the name of the file with one position per line.</translation>
    </message>
    <message>
        <source>--size erwartet BREITExHÖHE in Bildpunkten.</source>
        <translation>--size expects WIDTHxHEIGHT in pixels.</translation>
    </message>
    <message>
        <source>--load erwartet eine Last in einer Angabe: &apos;ART NAME=WERT ...&apos;.</source>
        <translation>--load expects a load in one argument: &apos;KIND NAME=VALUE ...&apos;.</translation>
    </message>
    <message>
        <source>Unbekannte Option: </source>
        <translation>Unknown option: </translation>
    </message>
    <message>
        <source> (siehe --help)</source>
        <translation> (see --help)</translation>
    </message>
    <message>
        <source>--json, --csv und --csv-de schließen einander aus.</source>
        <translation>--json, --csv and --csv-de exclude one another.</translation>
    </message>
    <message>
        <source>Fehlerhafter Aufruf (siehe --help).</source>
        <translation>Faulty command line (see --help).</translation>
    </message>
    <message>
        <source>--fields gilt nur zusammen mit --json oder --batch.</source>
        <translation>--fields applies only together with --json or --batch.</translation>
    </message>
    <message>
        <source>--batch nimmt die Eingaben nur aus seiner Datei und schreibt JSON; --csv, --csv-de, --plot, --report, --check-report, --contour, --input, --load und NAME=WERT gelten nicht zusammen mit --batch.</source>
        <translation>--batch takes the inputs from its file only and writes JSON; --csv, --csv-de, --plot, --report, --check-report, --contour, --input, --load and NAME=VALUE do not apply together with --batch.</translation>
    </message>
    <message>
        <source>Die Größe für --plot muss eine Zahl von </source>
        <translation>The quantity for --plot must be a number from </translation>
    </message>
    <message>
        <source>--scale erwartet eine Zahl (Twips je Bildpunkt), nicht &quot;</source>
        <translation>--scale expects a number (twips per pixel), not &quot;</translation>
    </message>
    <message>
        <source>--scale muss zwischen 2 und 1440 Twips je Bildpunkt liegen.</source>
        <translation>--scale must lie between 2 and 1440 twips per pixel.</translation>
    </message>
    <message>
        <source>--size gilt nur mit --contour.</source>
        <translation>--size applies only with --contour.</translation>
    </message>
    <message>
        <source>Die Grafik konnte nicht geschrieben werden.</source>
        <translation>The graphics could not be written.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht geschrieben werden.</source>
        <translation>The report could not be written.</translation>
    </message>
    <message>
        <source>Das Farbbild konnte nicht geschrieben werden.</source>
        <translation>The contour picture could not be written.</translation>
    </message>
    <message>
        <source>Der Prüfbericht konnte nicht geschrieben werden.</source>
        <translation>The check report could not be written.</translation>
    </message>
    <message>
        <source>der Standardeingabe</source>
        <translation>the standard input</translation>
    </message>
    <message>
        <source>Die Zeile ist zu lang für eine Position (mehr als 1 MiB); sie wird nicht gelesen.</source>
        <translation>The line is too long for a position (more than 1 MiB); it is not read.</translation>
    </message>
    <message>
        <source>Die Zeile ist leer; erwartet wird eine Position als JSON-Objekt.</source>
        <translation>The line is empty; a position as a JSON object is expected.</translation>
    </message>
    <message>
        <source>Die Standardeingabe lässt sich nicht lesen.</source>
        <translation>The standard input cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> lässt sich nicht lesen.</source>
        <translation> cannot be read.</translation>
    </message>
    <message>
        <source>Zeile </source>
        <translation>Line </translation>
    </message>
    <message>
        <source> Positionen berechnet</source>
        <translation> positions solved</translation>
    </message>
    <message>
        <source> Positionen berechnet
</source>
        <translation> positions solved
</translation>
    </message>
    <message>
        <source>Der Dateiname ist leer.</source>
        <translation>The file name is empty.</translation>
    </message>
    <message>
        <source> ist ein Ordner.</source>
        <translation> is a folder.</translation>
    </message>
    <message>
        <source> lässt sich nicht öffnen.</source>
        <translation> cannot be opened.</translation>
    </message>
    <message>
        <source>Die Standardeingabe</source>
        <translation>The standard input</translation>
    </message>
    <message>
        <source> ist zu groß für eine Positionsdatei (mehr als 1 MiB); sie wird nicht gelesen.</source>
        <translation> is too large for a position file (more than 1 MiB); it is not read.</translation>
    </message>
    <message>
        <source>Die Position aus </source>
        <translation>The position from </translation>
    </message>
    <message>
        <source> wird nicht gelesen: </source>
        <translation> is not read: </translation>
    </message>
    <message>
        <source>Standardeingabe</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig geschrieben werden (Standardausgabe).
</source>
        <translation>The output could not be written in full (standard output).
</translation>
    </message>
    <message>
        <source>Der Dateiname für </source>
        <translation>The file name for </translation>
    </message>
    <message>
        <source> ist leer.</source>
        <translation> is empty.</translation>
    </message>
    <message>
        <source> nennen dieselbe Datei &quot;</source>
        <translation> name the same file &quot;</translation>
    </message>
    <message>
        <source>&quot;; die eine würde die andere überschreiben.</source>
        <translation>&quot;; the one would overwrite the other.</translation>
    </message>
    <message>
        <source>--load &quot;</source>
        <translation>--load &quot;</translation>
    </message>
    <message>
        <source>ein Anführungszeichen &quot; ist nicht geschlossen.</source>
        <translation>a quotation mark &quot; is not closed.</translation>
    </message>
    <message>
        <source>erwartet wird zuerst die Art der Last: patch, point oder line.</source>
        <translation>the kind of load is expected first: patch, point or line.</translation>
    </message>
    <message>
        <source>erwartet wird jede Angabe einmal als NAME=WERT, nicht &quot;</source>
        <translation>every value is expected once as NAME=VALUE, not &quot;</translation>
    </message>
    <message>
        <source>der Name muss UTF-8-Text ohne Steuerzeichen sein.</source>
        <translation>the name must be UTF-8 text without control characters.</translation>
    </message>
    <message>
        <source>along muss x oder y sein.</source>
        <translation>along must be x or y.</translation>
    </message>
    <message>
        <source>unbekannte Angabe &quot;</source>
        <translation>unknown value &quot;</translation>
    </message>
    <message>
        <source>&quot; für </source>
        <translation>&quot; for </translation>
    </message>
    <message>
        <source>&quot; ist keine Zahl wie 1,5 oder 2.5e3.</source>
        <translation>&quot; is no number such as 1,5 or 2.5e3.</translation>
    </message>
    <message>
        <source>es fehlt </source>
        <translation>missing: </translation>
    </message>
    <message>
        <source>Einspannmomente (kleinster Wert am eingespannten Rand)
</source>
        <translation>Support moments (smallest value along the clamped edge)
</translation>
    </message>
    <message>
        <source>: frei, ohne Auflager
</source>
        <translation>: free, no support
</translation>
    </message>
    <message>
        <source>    an der Ecke mit einem freien Rand unbeschränkt (dort kein Wert; die Werte daneben wachsen mit feinerer Rechnung)
</source>
        <translation>    unbounded at the corner with a free edge (no value there; the values beside it grow with a finer computation)
</translation>
    </message>
    <message>
        <source>: keine (Rand eingespannt oder beide Ränder frei)
</source>
        <translation>: none (an edge clamped or both edges free)
</translation>
    </message>
    <message>
        <source>, Raster </source>
        <translation>, grid </translation>
    </message>
    <message>
        <source>erwartet werden vier Buchstaben S, C oder F für die Ränder x = 0, x = lx, y = 0, y = ly, z. B. CCSS</source>
        <translation>four letters S, C or F are expected for the edges x = 0, x = lx, y = 0, y = ly, e.g. CCSS</translation>
    </message>
    <message>
        <source>Aufruf: tavik-cli [--json | --csv | --csv-de] [--fields] [--supports] [--check]
                  [--plot Q DATEI.png [--scale N]] [--report DATEI.pdf]
                  [--contour Q DATEI.png|DATEI.svg [--size BxH]]
                  [--check-report DATEI.pdf] [--load &apos;ART NAME=WERT ...&apos; ...]
                  [--input DATEI.json] [NAME=WERT ...]
       tavik-cli --batch DATEI.jsonl [--fields] [--supports] [--check]

Berechnet Durchbiegung und Schnittgrößen einer Rechteckplatte unter
Teilflächenbelastung, jeder Rand gelenkig, eingespannt oder frei (allseitig
gelenkig: Navier-Reihen; zwei gegenüberliegende Ränder gelenkig: Lévy-Reihe;
sonst ein allgemeines Verfahren).

Eingaben (NAME=WERT, sonst Vorgabewerte). Jede Zahl steht für sich allein,
z. B. 1,5, -2.5 oder 2e3, höchstens mit Leerzeichen davor und danach;
Texte sind UTF-8 ohne Steuerzeichen:
  LengthUnit, ForceUnit, Project, Position   Texte (Vorgaben m, kN, Test, 1)
  Engineer                                   Bearbeiter, Text (Vorgabe leer)
  E, t, mue, pz, lx, ly, c, d, u, v          Zahlen, Dezimalkomma erlaubt
  nx, ny                                     Zahl der Reihenglieder (1 bis 181)
  nzx, nzy                                   Zahl der Ausgabestellen (mindestens 2)
  edges                                      Lagerung der Ränder x = 0, x = lx,
                                             y = 0, y = ly: je S gelenkig,
                                             C eingespannt, F frei (Vorgabe
                                             SSSS)
  DistortionX, DistortionY, ShowLoad=1       Verzerrung und Lastdarstellung der Grafik

Ausgabe:
  (ohne Option)     die sieben Maximalwerte, dazu die Einspannmomente
                    eingespannter Ränder
  --json            ein JSON-Objekt mit Eingaben, D, dx, dy und Maxima
  --fields          mit --json zusätzlich alle Felder
  --csv             eine Zeile je Ausgabestelle
  --csv-de          wie --csv für deutsche Tabellenprogramme: Semikolon,
                    Dezimalkomma, UTF-8 mit BOM, Kopfzeile mit Einheiten, w wie
                    in der Ergebnistabelle
  --plot Q DATEI    Grafik der Größe Q (</source>
        <translation>Usage: tavik-cli [--json | --csv | --csv-de] [--fields] [--supports] [--check]
                  [--plot Q FILE.png [--scale N]] [--report FILE.pdf]
                  [--contour Q FILE.png|FILE.svg [--size WxH]]
                  [--check-report FILE.pdf] [--load &apos;KIND NAME=VALUE ...&apos; ...]
                  [--input FILE.json] [NAME=VALUE ...]
       tavik-cli --batch FILE.jsonl [--fields] [--supports] [--check]

Computes deflection and internal forces of a rectangular plate under a patch
load, each edge simply supported, clamped or free (all simply supported: Navier
series; two opposite edges simply supported: Lévy series; otherwise a general
method).

Inputs (NAME=VALUE, else defaults). Every number stands on its own,
e.g. 1,5, -2.5 or 2e3, at most with blanks before and after;
texts are UTF-8 without control characters:
  LengthUnit, ForceUnit, Project, Position   texts (defaults m, kN, Test, 1)
  Engineer                                   engineer, text (default empty)
  E, t, mue, pz, lx, ly, c, d, u, v          numbers, decimal comma allowed
  nx, ny                                     number of series terms (1 to 181)
  nzx, nzy                                   number of output points (at least 2)
  edges                                      support of the edges x = 0, x = lx,
                                             y = 0, y = ly: each S simply supported,
                                             C clamped, F free (default SSSS)
  DistortionX, DistortionY, ShowLoad=1       distortion and load display of the graphics

Output:
  (no option)       the seven maximum values, and the support moments of
                    clamped edges
  --json            a JSON object with inputs, D, dx, dy and maxima
  --fields          with --json, all fields too
  --csv             one line per output point
  --csv-de          like --csv for German spreadsheets: semicolon,
                    decimal comma, UTF-8 with BOM, header with units, w as
                    in the results table
  --plot Q FILE     graphics of quantity Q (</translation>
    </message>
    <message>
        <source>Bilder und PDF-Dateien zeichnet tavik-cli mit Qt, aber </source>
        <translation>tavik-cli draws pictures and PDF files with Qt, but </translation>
    </message>
    <message>
        <source>Das Dezimalzeichen der Spracheinstellung &quot;</source>
        <translation>tavik-cli reads the decimal separator of the locale &quot;</translation>
    </message>
    <message>
        <source>&quot; liest tavik-cli mit Qt, aber </source>
        <translation>&quot; with Qt, but </translation>
    </message>
    <message>
        <source> gehört zu einer anderen Version von tavik-cli</source>
        <translation> belongs to another version of tavik-cli</translation>
    </message>
    <message>
        <source>die Bibliothek </source>
        <translation>the library </translation>
    </message>
    <message>
        <source> fehlt (gesucht in </source>
        <translation> is missing (looked for in </translation>
    </message>
    <message>
        <source>); sie gehört zum Paket tavik.</source>
        <translation>); it belongs to the package tavik.</translation>
    </message>
    <message>
        <source> lässt sich nicht laden: </source>
        <translation> cannot be loaded: </translation>
    </message>
    <message>
        <source>, aus der Einfachreihe </source>
        <translation>, from the single series </translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>, aus der Einfachreihe</source>
        <translation>, from the single series</translation>
    </message>
    <message>
        <source> (Doppelreihe </source>
        <translation> (double series </translation>
    </message>
    <message>
        <source>, Abweichung </source>
        <translation>, difference </translation>
    </message>
    <message>
        <source>, feinere Basis </source>
        <translation>, finer basis </translation>
    </message>
</context>
<context>
    <name>contour</name>
    <message>
        <source>Isolinien alle </source>
        <translation>Isolines every </translation>
    </message>
    <message>
        <source>, negative gepunktet</source>
        <translation>, negative ones dotted</translation>
    </message>
    <message>
        <source>aus der Reihe auf </source>
        <translation>from the series on </translation>
    </message>
    <message>
        <source> Punkten (</source>
        <translation> points (</translation>
    </message>
    <message>
        <source> bei x = </source>
        <translation> at x = </translation>
    </message>
    <message>
        <source> Glieder)</source>
        <translation> terms)</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>unter einer Einzellast konvergiert die Reihe nicht</source>
        <translation>under a point load the series does not converge</translation>
    </message>
    <message>
        <source>unter einer Linienlast konvergiert die Reihe der Querkräfte nicht</source>
        <translation>under a line load the series of the shear forces does not converge</translation>
    </message>
    <message>
        <source>gegenüber einer Einzellast konvergiert die Reihe der Auflagerkraft nicht</source>
        <translation>opposite a point load the series of the support force does not converge</translation>
    </message>
    <message>
        <source>am Ende einer Linienlast auf dem Rand konvergiert die Reihe der Auflagerkraft nicht</source>
        <translation>at the end of a line load on the edge the series of the support force does not converge</translation>
    </message>
    <message>
        <source>max r </source>
        <translation>max r </translation>
    </message>
    <message>
        <source>min r </source>
        <translation>min r </translation>
    </message>
    <message>
        <source>Summe </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>mx unten</source>
        <translation>mx bottom</translation>
    </message>
    <message>
        <source>my unten</source>
        <translation>my bottom</translation>
    </message>
    <message>
        <source>mx oben</source>
        <translation>mx top</translation>
    </message>
    <message>
        <source>my oben</source>
        <translation>my top</translation>
    </message>
    <message>
        <source>Teilfläche</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Einzellast</source>
        <translation>Point load</translation>
    </message>
    <message>
        <source>Linienlast</source>
        <translation>Line load</translation>
    </message>
    <message>
        <source>Belastung pz</source>
        <translation>Load pz</translation>
    </message>
    <message>
        <source>halbe Seitenlänge c</source>
        <translation>half side length c</translation>
    </message>
    <message>
        <source>halbe Seitenlänge d</source>
        <translation>half side length d</translation>
    </message>
    <message>
        <source>Mittelpunkt u</source>
        <translation>centre u</translation>
    </message>
    <message>
        <source>Mittelpunkt v</source>
        <translation>centre v</translation>
    </message>
    <message>
        <source>Einzellast P</source>
        <translation>Point load P</translation>
    </message>
    <message>
        <source>Lage u</source>
        <translation>position u</translation>
    </message>
    <message>
        <source>Lage v</source>
        <translation>position v</translation>
    </message>
    <message>
        <source>Linienlast q</source>
        <translation>Line load q</translation>
    </message>
    <message>
        <source>Mitte entlang der Linie</source>
        <translation>centre along the line</translation>
    </message>
    <message>
        <source>halbe Länge</source>
        <translation>half length</translation>
    </message>
    <message>
        <source>Lage quer zur Linie</source>
        <translation>position across the line</translation>
    </message>
    <message>
        <source>Unbekannter Eintrag &quot;</source>
        <translation>Unknown entry &quot;</translation>
    </message>
    <message>
        <source>&quot; wird übergangen.</source>
        <translation>&quot; is skipped.</translation>
    </message>
    <message>
        <source> wird übergangen.</source>
        <translation> is skipped.</translation>
    </message>
    <message>
        <source>der Eingabe</source>
        <translation>the input</translation>
    </message>
    <message>
        <source>Rand x = 0</source>
        <translation>Edge x = 0</translation>
    </message>
    <message>
        <source>Rand x = lx</source>
        <translation>Edge x = lx</translation>
    </message>
    <message>
        <source>Rand y = 0</source>
        <translation>Edge y = 0</translation>
    </message>
    <message>
        <source>Rand y = ly</source>
        <translation>Edge y = ly</translation>
    </message>
    <message>
        <source>Ecke x = 0, y = 0</source>
        <translation>Corner x = 0, y = 0</translation>
    </message>
    <message>
        <source>Ecke x = lx, y = 0</source>
        <translation>Corner x = lx, y = 0</translation>
    </message>
    <message>
        <source>Ecke x = 0, y = ly</source>
        <translation>Corner x = 0, y = ly</translation>
    </message>
    <message>
        <source>Ecke x = lx, y = ly</source>
        <translation>Corner x = lx, y = ly</translation>
    </message>
    <message>
        <source> bei </source>
        <translation> at </translation>
    </message>
    <message>
        <source> von </source>
        <translation> from </translation>
    </message>
    <message>
        <source> bis </source>
        <translation> to </translation>
    </message>
    <message>
        <source>die Vergleichsrechnung ließ sich nicht durchführen</source>
        <translation>the reference computation could not be carried out</translation>
    </message>
    <message>
        <source>an der Ecke eines eingespannten und eines freien Randes ist die Auflagerkraft unbeschränkt</source>
        <translation>at the corner of a clamped and a free edge the support force is unbounded</translation>
    </message>
    <message>
        <source>pT ist das Bild der Lasten in der Reihe: unter Einzel- und Linienlasten hat es keinen Grenzwert und wächst mit jedem Glied, ist also kein Wert der Last.</source>
        <translation>pT is the series&apos; picture of the loads: under point and line loads it has no limit and grows with every term, so it is no value of the load.</translation>
    </message>
    <message>
        <source>Lévy-Einfachreihe in y</source>
        <translation>Lévy single series in y</translation>
    </message>
    <message>
        <source>Lévy-Einfachreihe in x</source>
        <translation>Lévy single series in x</translation>
    </message>
    <message>
        <source>Ritz-Verfahren mit bikubischen Hermite-Elementen, </source>
        <translation>Ritz method with bicubic Hermite elements, </translation>
    </message>
    <message>
        <source> Elemente</source>
        <translation> elements</translation>
    </message>
    <message>
        <source>Ritz-Verfahren mit Splines </source>
        <translation>Ritz method with splines of degree </translation>
    </message>
    <message>
        <source>. Grades, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> Felder</source>
        <translation> spans</translation>
    </message>
    <message>
        <source>unter einer Einzellast konvergiert das Verfahren nicht</source>
        <translation>under a point load the method does not converge</translation>
    </message>
    <message>
        <source>unter einer Linienlast konvergiert das Verfahren für die Querkräfte nicht</source>
        <translation>under a line load the method does not converge for the shear forces</translation>
    </message>
    <message>
        <source>gegenüber einer Einzellast konvergiert das Verfahren für die Auflagerkraft nicht</source>
        <translation>opposite a point load the method does not converge for the support force</translation>
    </message>
    <message>
        <source>am Ende einer Linienlast auf dem Rand konvergiert das Verfahren für die Auflagerkraft nicht</source>
        <translation>at the end of a line load on the edge the method does not converge for the support force</translation>
    </message>
</context>
<context>
    <name>edges</name>
    <message>
        <source>gelenkig</source>
        <translation>simply supported</translation>
    </message>
    <message>
        <source>eingespannt</source>
        <translation>clamped</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Lagerung: </source>
        <translation>Supports: </translation>
    </message>
    <message>
        <source> (Fall </source>
        <translation> (case </translation>
    </message>
    <message>
        <source> (Kragplatte)</source>
        <translation> (cantilever)</translation>
    </message>
    <message>
        <source>Lagerung </source>
        <translation>Supports </translation>
    </message>
    <message>
        <source>Die Platte liegt auf keinem Rand auf.</source>
        <translation>The plate rests on no edge.</translation>
    </message>
    <message>
        <source>Die Platte kann sich um ihren einzigen gelagerten Rand drehen.</source>
        <translation>The plate can turn about its only supported edge.</translation>
    </message>
    <message>
        <source> Es braucht einen eingespannten oder zwei gelenkige Ränder.</source>
        <translation> It needs one clamped or two simply supported edges.</translation>
    </message>
    <message>
        <source>Navier-Doppelreihe</source>
        <translation>Navier double series</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>Zahl der Reihenglieder  nx </source>
        <translation>Number of series terms  nx </translation>
    </message>
    <message>
        <source>  ny </source>
        <translation>  ny </translation>
    </message>
    <message>
        <source>Zahl der Ausgabestellen  nzx</source>
        <translation>Number of output points  nzx</translation>
    </message>
    <message>
        <source>  nzy</source>
        <translation>  nzy</translation>
    </message>
    <message>
        <source>Elastizitätsmodul E </source>
        <translation>Young&apos;s modulus E </translation>
    </message>
    <message>
        <source>Plattendicke t </source>
        <translation>Plate thickness t </translation>
    </message>
    <message>
        <source>Querdehnzahl mue </source>
        <translation>Poisson&apos;s ratio mue </translation>
    </message>
    <message>
        <source>Belastung pz </source>
        <translation>Load pz </translation>
    </message>
    <message>
        <source>Seitenlänge der Platte  lx  </source>
        <translation>Side length of plate  lx  </translation>
    </message>
    <message>
        <source>  ly  </source>
        <translation>  ly  </translation>
    </message>
    <message>
        <source>Seitenlänge Belastung  c  </source>
        <translation>Side length of load  c  </translation>
    </message>
    <message>
        <source>  d  </source>
        <translation>  d  </translation>
    </message>
    <message>
        <source>Belastungsmittelpunkt  u  </source>
        <translation>Centre of load  u  </translation>
    </message>
    <message>
        <source>  v  </source>
        <translation>  v  </translation>
    </message>
</context>
<context>
    <name>loads</name>
    <message>
        <source>Last 1</source>
        <translation>Load 1</translation>
    </message>
    <message>
        <source>Last </source>
        <translation>Load </translation>
    </message>
    <message>
        <source>Platte lx = </source>
        <translation>Plate lx = </translation>
    </message>
    <message>
        <source>Last 1 Teilfläche der Eingabefelder</source>
        <translation>Load 1 patch of the input fields</translation>
    </message>
    <message>
        <source>Weitere Lasten</source>
        <translation>Further loads</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Programm </source>
        <translation>Program </translation>
    </message>
    <message>
        <source>, Version </source>
        <translation>, version </translation>
    </message>
    <message>
        <source>Projekt: </source>
        <translation>Project: </translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Datei: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>; Ergebnisse: </source>
        <translation>; results: </translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>fehlerhafte Eingabe</source>
        <translation>faulty input</translation>
    </message>
    <message>
        <source>Es sind mindestens 2 Ausgabestellen zu wählen!</source>
        <translation>Choose at least 2 output points!</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht gedruckt werden.</source>
        <translation>The output could not be printed.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>auf dem Datenträger ist kein Platz mehr</source>
        <translation>no space is left on the disk</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is exhausted</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zu viele Ebenen symbolischer Links</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>ein Teil des Pfads fehlt</source>
        <translation>a part of the path is missing</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>a part of the path is no folder</translation>
    </message>
    <message>
        <source>die Datei ist belegt</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>Systemfehler </source>
        <translation>system error </translation>
    </message>
    <message>
        <source>Die Datei „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>“ konnte nicht geschrieben werden: </source>
        <translation>” could not be written: </translation>
    </message>
    <message>
        <source>“ kann nicht geschrieben werden: den Ordner „</source>
        <translation>” cannot be written: the folder “</translation>
    </message>
    <message>
        <source>“ gibt es nicht.</source>
        <translation>” does not exist.</translation>
    </message>
    <message>
        <source>Es fehlt der Dateiname.</source>
        <translation>The file name is missing.</translation>
    </message>
    <message>
        <source>„</source>
        <translation>“</translation>
    </message>
    <message>
        <source>“ ist ein Ordner, keine Datei.</source>
        <translation>” is a folder, no file.</translation>
    </message>
    <message>
        <source>keine Berechtigung, dem Link „</source>
        <translation>no permission to follow the link “</translation>
    </message>
    <message>
        <source>“ zu folgen: er liegt in einem Ordner mit Sticky-Bit, in den alle schreiben dürfen, und gehört weder dem Aufrufer noch dem Besitzer des Ordners</source>
        <translation>”: it lies in a world-writable folder with the sticky bit and belongs neither to the caller nor to the owner of the folder</translation>
    </message>
    <message>
        <source>die Datei blieb unvollständig</source>
        <translation>the file remained incomplete</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
</context>
<context>
    <name>quantities</name>
    <message>
        <source>Durchbiegung w</source>
        <translation>Deflection w</translation>
    </message>
    <message>
        <source>Biegemoment mx</source>
        <translation>Bending moment mx</translation>
    </message>
    <message>
        <source>Biegemoment my</source>
        <translation>Bending moment my</translation>
    </message>
    <message>
        <source>Drillmoment mxy</source>
        <translation>Twisting moment mxy</translation>
    </message>
    <message>
        <source>Querkraft qx</source>
        <translation>Shear force qx</translation>
    </message>
    <message>
        <source>Querkraft qy</source>
        <translation>Shear force qy</translation>
    </message>
    <message>
        <source>Bemessungsmoment mx unten (Wood–Armer)</source>
        <translation>Design moment mx bottom (Wood–Armer)</translation>
    </message>
    <message>
        <source>Bemessungsmoment my unten (Wood–Armer)</source>
        <translation>Design moment my bottom (Wood–Armer)</translation>
    </message>
    <message>
        <source>Bemessungsmoment mx oben (Wood–Armer)</source>
        <translation>Design moment mx top (Wood–Armer)</translation>
    </message>
    <message>
        <source>Bemessungsmoment my oben (Wood–Armer)</source>
        <translation>Design moment my top (Wood–Armer)</translation>
    </message>
    <message>
        <source>Hauptmoment m1</source>
        <translation>Principal moment m1</translation>
    </message>
    <message>
        <source>Hauptmoment m2</source>
        <translation>Principal moment m2</translation>
    </message>
    <message>
        <source>Belastung pT</source>
        <translation>Load pT</translation>
    </message>
    <message>
        <source>Grafik Belastung pT</source>
        <translation>Graphics load pT</translation>
    </message>
    <message>
        <source>Biegelinie w</source>
        <translation>Deflection w</translation>
    </message>
    <message>
        <source>Grafik Biegefläche w</source>
        <translation>Graphics deflection surface w</translation>
    </message>
    <message>
        <source>Biegemomente Mx</source>
        <translation>Bending moments Mx</translation>
    </message>
    <message>
        <source>Grafik Momentenfläche mx</source>
        <translation>Graphics moment surface mx</translation>
    </message>
    <message>
        <source>Biegemomente My</source>
        <translation>Bending moments My</translation>
    </message>
    <message>
        <source>Grafik Momentenfläche my</source>
        <translation>Graphics moment surface my</translation>
    </message>
    <message>
        <source>Torsionsmomente Mxy</source>
        <translation>Twisting moments Mxy</translation>
    </message>
    <message>
        <source>Grafik Drillmomentenfläche mxy</source>
        <translation>Graphics twisting moment surface mxy</translation>
    </message>
    <message>
        <source>Querkräfte qx</source>
        <translation>Shear forces qx</translation>
    </message>
    <message>
        <source>Grafik Querkraftfläche qx</source>
        <translation>Graphics shear force surface qx</translation>
    </message>
    <message>
        <source>Querkräfte qy</source>
        <translation>Shear forces qy</translation>
    </message>
    <message>
        <source>Grafik Querkraftfläche qy</source>
        <translation>Graphics shear force surface qy</translation>
    </message>
    <message>
        <source>mx,u</source>
        <translation>mx,b</translation>
    </message>
    <message>
        <source>my,u</source>
        <translation>my,b</translation>
    </message>
    <message>
        <source>mx,o</source>
        <translation>mx,t</translation>
    </message>
    <message>
        <source>my,o</source>
        <translation>my,t</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Seite </source>
        <translation>Page </translation>
    </message>
    <message>
        <source> von </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Projekt: </source>
        <translation>Project: </translation>
    </message>
    <message>
        <source>Position: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Prüfbericht, Programm </source>
        <translation>Check report, program </translation>
    </message>
    <message>
        <source>, Version </source>
        <translation>, version </translation>
    </message>
    <message>
        <source>Prüfbericht</source>
        <translation>Check report</translation>
    </message>
    <message>
        <source>Rechteckplatte, allseitig gelenkig gelagert, unter gleichmäßiger Teilflächenlast</source>
        <translation>Rectangular plate, simply supported on all edges, under a uniform patch load</translation>
    </message>
    <message>
        <source>Rechteckplatte, allseitig gelenkig gelagert, unter mehreren Lasten</source>
        <translation>Rectangular plate, simply supported on all edges, under several loads</translation>
    </message>
    <message>
        <source>1 System</source>
        <translation>1 System</translation>
    </message>
    <message>
        <source>Die Skizze setzt positive Seitenlängen lx und ly voraus.</source>
        <translation>The sketch needs positive side lengths lx and ly.</translation>
    </message>
    <message>
        <source>– Dünne Platte nach Kirchhoff: schubstarr, linear elastisch, isotrop, kleine Durchbiegungen.</source>
        <translation>– Thin plate after Kirchhoff: rigid in shear, linear elastic, isotropic, small deflections.</translation>
    </message>
    <message>
        <source>– Allseitig gelenkig gelagert: an allen vier Rändern w = 0 und kein Randmoment.</source>
        <translation>– Simply supported on all edges: w = 0 and no edge moment at all four edges.</translation>
    </message>
    <message>
        <source>– Gleichmäßige Last pz auf der Fläche 2c × 2d um den Punkt (u, v).</source>
        <translation>– Uniform load pz on the area 2c × 2d around the point (u, v).</translation>
    </message>
    <message>
        <source>– Navier-Lösung als doppelte Sinusreihe mit nx × ny = </source>
        <translation>– Navier solution as a double sine series with nx × ny = </translation>
    </message>
    <message>
        <source> Gliedern.</source>
        <translation> terms.</translation>
    </message>
    <message>
        <source>– π wird wie im Programm als </source>
        <translation>– π is taken, as in the program, as </translation>
    </message>
    <message>
        <source> gerechnet, nicht mit allen Stellen.</source>
        <translation>, not with all its digits.</translation>
    </message>
    <message>
        <source>– Ergebnisse an nzx × nzy = </source>
        <translation>– Results at nzx × nzy = </translation>
    </message>
    <message>
        <source> Ausgabestellen im Abstand dx, dy; Maxima sind</source>
        <translation> output points at spacings dx, dy; maxima are</translation>
    </message>
    <message>
        <source>   die größten Beträge an diesen Stellen.</source>
        <translation>   the largest magnitudes at these points.</translation>
    </message>
    <message>
        <source>– Plattensteifigkeit D = E · t³ / (12 · (1 − mue²)); Einheiten </source>
        <translation>– Plate stiffness D = E · t³ / (12 · (1 − mue²)); units </translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source> wie eingegeben.</source>
        <translation> as entered.</translation>
    </message>
    <message>
        <source>– Auflagerkräfte sind die Ersatzquerkräfte der Ränder, Eckkräfte die Einzelkräfte, die</source>
        <translation>– Support forces are the effective shear forces of the edges, corner forces the point forces</translation>
    </message>
    <message>
        <source>   die Ecken niederhalten; Bemessungsmomente nach Wood–Armer.</source>
        <translation>   that hold the corners down; design moments after Wood–Armer.</translation>
    </message>
    <message>
        <source>– Weitere Lasten (Abschnitt 3) überlagert: ihre Lastbeiwerte addieren sich Glied für Glied.</source>
        <translation>– Further loads (section 3) superposed: their load coefficients add up term by term.</translation>
    </message>
    <message>
        <source>Vorzeichen (Skizze): z nach unten; pz und w positiv nach unten.</source>
        <translation>Signs (sketch): z downward; pz and w positive downward.</translation>
    </message>
    <message>
        <source>– mx, my positiv bei Zug an der Unterseite; qx, qy positiv am positiven Schnittufer nach unten.</source>
        <translation>– mx, my positive for tension at the bottom; qx, qy positive downward on the positive face.</translation>
    </message>
    <message>
        <source>– mxy = −D · (1 − mue) · ∂²w/∂x∂y: das umgekehrte Vorzeichen des Drillmoments Mxy der</source>
        <translation>– mxy = −D · (1 − mue) · ∂²w/∂x∂y: the opposite sign of the twisting moment Mxy of the</translation>
    </message>
    <message>
        <source>   Lehrbücher (dort Mxy = D · (1 − mue) · ∂²w/∂x∂y); an der Ecke x = 0, y = 0 ist R = −2 · mxy.</source>
        <translation>   textbooks (there Mxy = D · (1 − mue) · ∂²w/∂x∂y); at the corner x = 0, y = 0, R = −2 · mxy.</translation>
    </message>
    <message>
        <source>– Auflagerkräfte r positiv, wo das Auflager die Platte nach oben drückt; Eckkräfte R positiv,</source>
        <translation>– Support forces r positive where the support pushes the plate up; corner forces R positive</translation>
    </message>
    <message>
        <source>   wo die Ecke nach unten gehalten werden muss.</source>
        <translation>   where the corner must be held down.</translation>
    </message>
    <message>
        <source>2 Verfahren und Annahmen</source>
        <translation>2 Method and assumptions</translation>
    </message>
    <message>
        <source>Elastizitätsmodul</source>
        <translation>Young&apos;s modulus</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Plate thickness</translation>
    </message>
    <message>
        <source>Querdehnzahl</source>
        <translation>Poisson&apos;s ratio</translation>
    </message>
    <message>
        <source>mue = </source>
        <translation>mue = </translation>
    </message>
    <message>
        <source>Flächenlast</source>
        <translation>Area load</translation>
    </message>
    <message>
        <source>Plattenseiten</source>
        <translation>Plate sides</translation>
    </message>
    <message>
        <source>Lastfläche, halbe Seitenlängen</source>
        <translation>Patch, half side lengths</translation>
    </message>
    <message>
        <source>Mittelpunkt der Lastfläche</source>
        <translation>Centre of the patch</translation>
    </message>
    <message>
        <source>Reihenglieder</source>
        <translation>Series terms</translation>
    </message>
    <message>
        <source>Ausgabestellen</source>
        <translation>Output points</translation>
    </message>
    <message>
        <source>nzx = </source>
        <translation>nzx = </translation>
    </message>
    <message>
        <source>nzy = </source>
        <translation>nzy = </translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Länge </source>
        <translation>length </translation>
    </message>
    <message>
        <source>Kraft </source>
        <translation>force </translation>
    </message>
    <message>
        <source>Plattensteifigkeit</source>
        <translation>Plate stiffness</translation>
    </message>
    <message>
        <source>Abstand der Ausgabestellen</source>
        <translation>Spacing of the output points</translation>
    </message>
    <message>
        <source>3 Eingaben und abgeleitete Werte</source>
        <translation>3 Inputs and derived values</translation>
    </message>
    <message>
        <source>Weitere Lasten, zur Lastfläche der Eingaben (Last 1) überlagert</source>
        <translation>Further loads, superposed on the patch of the inputs (load 1)</translation>
    </message>
    <message>
        <source>Last </source>
        <translation>Load </translation>
    </message>
    <message>
        <source>4 Maxima der Ergebnisse</source>
        <translation>4 Maxima of the results</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>größter Betrag</source>
        <translation>largest magnitude</translation>
    </message>
    <message>
        <source>Stelle i, j</source>
        <translation>point i, j</translation>
    </message>
    <message>
        <source>5 Auflagerkräfte (Ersatzquerkräfte der Ränder)</source>
        <translation>5 Support forces (effective shear forces of the edges)</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>größter Wert</source>
        <translation>largest value</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>point</translation>
    </message>
    <message>
        <source>kleinster Wert</source>
        <translation>smallest value</translation>
    </message>
    <message>
        <source>Direkt ins Auflager (Lasten auf einem Rand, die Platte trägt sie nicht):</source>
        <translation>Directly into the support (loads on an edge, the plate does not carry them):</translation>
    </message>
    <message>
        <source>, auf </source>
        <translation>, on </translation>
    </message>
    <message>
        <source>6 Eckkräfte und Gleichgewicht</source>
        <translation>6 Corner forces and balance</translation>
    </message>
    <message>
        <source> (nach unten zu halten)</source>
        <translation> (to be held down)</translation>
    </message>
    <message>
        <source>Summe der Randkräfte</source>
        <translation>Total of the edge forces</translation>
    </message>
    <message>
        <source>Summe der Lasten direkt auf den Rändern</source>
        <translation>Total of the loads directly on the edges</translation>
    </message>
    <message>
        <source>Summe der Eckkräfte</source>
        <translation>Total of the corner forces</translation>
    </message>
    <message>
        <source>Aufgebrachte Last 4 · c · d · pz</source>
        <translation>Applied load 4 · c · d · pz</translation>
    </message>
    <message>
        <source>Aufgebrachte Last aller Lasten</source>
        <translation>Applied load of all loads</translation>
    </message>
    <message>
        <source>Gleichgewicht (Randkräfte + direkte Lasten − Eckkräfte − Last) / Last</source>
        <translation>Balance (edge forces + direct loads − corner forces − load) / load</translation>
    </message>
    <message>
        <source>Gleichgewicht (Randkräfte − Eckkräfte − Last) / Last</source>
        <translation>Balance (edge forces − corner forces − load) / load</translation>
    </message>
    <message>
        <source>7 Bemessungsmomente (Wood–Armer) und Hauptmomente</source>
        <translation>7 Design moments (Wood–Armer) and principal moments</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>größtes m1</source>
        <translation>largest m1</translation>
    </message>
    <message>
        <source>kleinstes m2</source>
        <translation>smallest m2</translation>
    </message>
    <message>
        <source>– </source>
        <translation>– </translation>
    </message>
    <message>
        <source>Bei </source>
        <translation>At </translation>
    </message>
    <message>
        <source> ändert sich schon die Vergleichsreihe mit einem oder zwei Gliedern mehr um über </source>
        <translation> the reference series itself changes with one or two terms more by over </translation>
    </message>
    <message>
        <source> % (bis </source>
        <translation> % (up to </translation>
    </message>
    <message>
        <source>&#xa0;%): die Reihe hat dort keinen Grenzwert.</source>
        <translation>&#xa0;%): the series has no limit there.</translation>
    </message>
    <message>
        <source>8 Kontrollwerte</source>
        <translation>8 Check values</translation>
    </message>
    <message>
        <source>Vergleich mit einer Reihe mit </source>
        <translation>Compared with a series of </translation>
    </message>
    <message>
        <source> Ausgabestellen:</source>
        <translation> output points:</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>mehr Glieder</source>
        <translation>more terms</translation>
    </message>
    <message>
        <source>feineres Raster</source>
        <translation>finer grid</translation>
    </message>
    <message>
        <source>Δ Glieder</source>
        <translation>Δ terms</translation>
    </message>
    <message>
        <source>Δ Raster</source>
        <translation>Δ grid</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>Auflagerkräfte</source>
        <translation>Support forces</translation>
    </message>
    <message>
        <source>(!) markiert eine Änderung über </source>
        <translation>(!) marks a change above </translation>
    </message>
    <message>
        <source> %: Reihe oder Raster sind für dieses Maximum zu grob; mehr</source>
        <translation> %: series or grid are too coarse for this maximum; choose more</translation>
    </message>
    <message>
        <source>Reihenglieder oder mehr Ausgabestellen wählen. </source>
        <translation>series terms or more output points. </translation>
    </message>
    <message>
        <source>Markierte Maxima sind nicht verlässlich.</source>
        <translation>Marked maxima are not reliable.</translation>
    </message>
    <message>
        <source>Keine Größe ist markiert.</source>
        <translation>No quantity is marked.</translation>
    </message>
    <message>
        <source>Die Änderungen der Auflagerkräfte sind auf ihren eigenen Betrag bezogen, mindestens aber auf ein</source>
        <translation>The changes of the support forces are relative to their own magnitude, but at least to a</translation>
    </message>
    <message>
        <source>Zehntel des größten Betrags ihrer Art (am Rand, unter den Summen, unter den Eckkräften).</source>
        <translation>tenth of the largest magnitude of their kind (on the edge, among the totals, among the corner forces).</translation>
    </message>
    <message>
        <source>Ohne Grenzwert, also markiert (gezeigt sind die abgebrochenen Summen):</source>
        <translation>No limit, hence marked (shown are the truncated sums):</translation>
    </message>
    <message>
        <source>10 Ergebnistabelle</source>
        <translation>10 Results table</translation>
    </message>
    <message>
        <source>11 Reproduzierbarkeit</source>
        <translation>11 Reproducibility</translation>
    </message>
    <message>
        <source>SHA-256 über die Eingaben und die gespeicherten Felder:</source>
        <translation>SHA-256 over the inputs and the stored fields:</translation>
    </message>
    <message>
        <source>Gehasht werden das Eingabeobjekt von tavik-cli --json ohne FilePath (UTF-8), dann D, dx, dy</source>
        <translation>Hashed are the input object of tavik-cli --json without FilePath (UTF-8), then D, dx, dy</translation>
    </message>
    <message>
        <source>und die Felder </source>
        <translation>and the fields </translation>
    </message>
    <message>
        <source> (i = 1..nzx, darin j = 1..nzy) als 4-Byte-</source>
        <translation> (i = 1..nzx, within it j = 1..nzy) as 4-byte</translation>
    </message>
    <message>
        <source>Gleitkommazahlen, little-endian. Der folgende Aufruf schreibt diesen Bericht wieder:</source>
        <translation>floating-point numbers, little-endian. The following command writes this report again:</translation>
    </message>
    <message>
        <source>9 Farbbilder aus der Reihe</source>
        <translation>9 Contour pictures from the series</translation>
    </message>
    <message>
        <source>Es liegt keine Berechnung vor: zuerst „Berechnen“.</source>
        <translation>There is no solution: “Solve” first.</translation>
    </message>
    <message>
        <source>Jedes Bild zeigt die Platte in Draufsicht,</source>
        <translation>Each picture shows the plate in plan view,</translation>
    </message>
    <message>
        <source>x nach rechts, y nach oben, nach dem Wert</source>
        <translation>x to the right, y upward, coloured by the</translation>
    </message>
    <message>
        <source>eingefärbt. Die Werte stammen aus der Reihe</source>
        <translation>value. The values come from the series</translation>
    </message>
    <message>
        <source>auf </source>
        <translation>on </translation>
    </message>
    <message>
        <source> Punkten, nicht aus den</source>
        <translation> points, not from the</translation>
    </message>
    <message>
        <source>Ausgabestellen. Isolinien zu runden Werten:</source>
        <translation>output points. Isolines at round values:</translation>
    </message>
    <message>
        <source>negative gepunktet, null kräftig. Rechts die</source>
        <translation>negative ones dotted, zero bold. On the right the</translation>
    </message>
    <message>
        <source>Farbskala mit Einheit; Extremwerte mit Ring</source>
        <translation>colour scale with unit; extremes with a ring</translation>
    </message>
    <message>
        <source>und Wert; Lasten umrandet; Auflager: Dreiecke.</source>
        <translation>and value; loads outlined; supports: triangles.</translation>
    </message>
    <message>
        <source>Graustufen: hell nahe null, dunkel beim</source>
        <translation>Greyscale: light near zero, dark at the</translation>
    </message>
    <message>
        <source>Wechselt eine Größe das Vorzeichen: Blau</source>
        <translation>Where a quantity changes sign: blue</translation>
    </message>
    <message>
        <source>größten Betrag.</source>
        <translation>largest magnitude.</translation>
    </message>
    <message>
        <source>(negativ) über Hellgrau (null) nach Rot;</source>
        <translation>(negative) through light grey (zero) to red;</translation>
    </message>
    <message>
        <source>sonst Hellgelb (null) bis Dunkelviolett</source>
        <translation>else light yellow (zero) to dark violet</translation>
    </message>
    <message>
        <source>(größter Betrag).</source>
        <translation>(largest magnitude).</translation>
    </message>
    <message>
        <source>R &gt; 0 (Ecke)</source>
        <translation>R &gt; 0 (corner)</translation>
    </message>
    <message>
        <source>Zug unten</source>
        <translation>tension at bottom</translation>
    </message>
    <message>
        <source>Schnitt in x-Richtung (z nach unten); in y-Richtung gilt dasselbe für my und qy.</source>
        <translation>Section in x (z downward); in y the same holds for my and qy.</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>halbe Länge</source>
        <translation>half length</translation>
    </message>
    <message>
        <source>entlang x</source>
        <translation>along x</translation>
    </message>
    <message>
        <source>entlang y</source>
        <translation>along y</translation>
    </message>
    <message>
        <source>E-Modul </source>
        <translation>Young&apos;s modulus </translation>
    </message>
    <message>
        <source>Plattendicke </source>
        <translation>Plate thickness </translation>
    </message>
    <message>
        <source>Querdehnzahl </source>
        <translation>Poisson&apos;s ratio </translation>
    </message>
    <message>
        <source>Belastung </source>
        <translation>Load </translation>
    </message>
    <message>
        <source>Plattenseitenlänge </source>
        <translation>Plate side length </translation>
    </message>
    <message>
        <source>Seitenlänge Belastung</source>
        <translation>Side length of load</translation>
    </message>
    <message>
        <source>Belastungsmittelpunkt</source>
        <translation>Centre of load</translation>
    </message>
    <message>
        <source>Zahl der Reihenglieder </source>
        <translation>Number of series terms </translation>
    </message>
    <message>
        <source>Zahl der Ausgabestellen </source>
        <translation>Number of output points </translation>
    </message>
    <message>
        <source>Programm </source>
        <translation>Program </translation>
    </message>
    <message>
        <source>*** Eingaben ***</source>
        <translation>*** Inputs ***</translation>
    </message>
    <message>
        <source>Weitere Lasten</source>
        <translation>Further loads</translation>
    </message>
    <message>
        <source>*** Ergebnisse ***</source>
        <translation>*** Results ***</translation>
    </message>
    <message>
        <source>, Seite </source>
        <translation>, page </translation>
    </message>
    <message>
        <source>quer</source>
        <translation>across</translation>
    </message>
    <message>
        <source>Nicht gedruckt (</source>
        <translation>Not printed (</translation>
    </message>
    <message>
        <source> Ausgabestellen); die Maxima und Kontrollwerte oben gelten für alle.</source>
        <translation> output points); the maxima and check values above hold for all of them.</translation>
    </message>
    <message>
        <source>Gleitkommazahlen, little-endian. Der folgende Aufruf schreibt diesen </source>
        <translation>floating-point numbers, little-endian. The following command writes this </translation>
    </message>
    <message>
        <source>Bericht wieder, als PDF-Datei</source>
        <translation>report again, as a PDF file</translation>
    </message>
    <message>
        <source>mit denselben Seiten</source>
        <translation>with the same pages</translation>
    </message>
    <message>
        <source>mit allen Seiten</source>
        <translation>with all pages</translation>
    </message>
    <message>
        <source> und der Ergebnistabelle</source>
        <translation> and the results table</translation>
    </message>
    <message>
        <source> (Lage auf dem Blatt und Farben gibt der Drucker vor):</source>
        <translation> (the printer sets the place on the sheet and the colours):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Unterschrift</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>aufgestellt</source>
        <translation>drawn up</translation>
    </message>
    <message>
        <source>geprüft</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>Rechteckplatte, Lagerung </source>
        <translation>Rectangular plate, supports </translation>
    </message>
    <message>
        <source>, unter gleichmäßiger Teilflächenlast</source>
        <translation>, under a uniform patch load</translation>
    </message>
    <message>
        <source>, unter mehreren Lasten</source>
        <translation>, under several loads</translation>
    </message>
    <message>
        <source>– Lagerung: </source>
        <translation>– Supports: </translation>
    </message>
    <message>
        <source>   gelenkig: w = 0, kein Randmoment; eingespannt: w = 0, keine Verdrehung; frei: kein</source>
        <translation>   simply supported: w = 0, no edge moment; clamped: w = 0, no rotation; free: no edge</translation>
    </message>
    <message>
        <source>   Randmoment, keine Ersatzquerkraft.</source>
        <translation>   moment, no effective shear force.</translation>
    </message>
    <message>
        <source>– Verfahren: </source>
        <translation>– Method: </translation>
    </message>
    <message>
        <source>   die Ecken niederhalten (nur wo zwei gelenkige Ränder zusammentreffen);</source>
        <translation>   that hold the corners down (only where two simply supported edges meet);</translation>
    </message>
    <message>
        <source>   Einspannmomente sind die Randmomente an den eingespannten Rändern; Bemessungs-</source>
        <translation>   support moments are the edge moments along the clamped edges; design</translation>
    </message>
    <message>
        <source>   momente nach Wood–Armer.</source>
        <translation>   moments after Wood–Armer.</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Lagerungsfall </source>
        <translation>support case </translation>
    </message>
    <message>
        <source>keine Auflagerkraft (frei)</source>
        <translation>no support force (free)</translation>
    </message>
    <message>
        <source>Einspannmomente</source>
        <translation>Support moments</translation>
    </message>
    <message>
        <source> (keine Eckkraft)</source>
        <translation> (no corner force)</translation>
    </message>
    <message>
        <source>Lagerung </source>
        <translation>Supports </translation>
    </message>
    <message>
        <source>Verfahren </source>
        <translation>Method </translation>
    </message>
    <message>
        <source>keine Auflagerkraft</source>
        <translation>no support force</translation>
    </message>
    <message>
        <source>max r = </source>
        <translation>max r = </translation>
    </message>
    <message>
        <source>– Auflager- und Eckkräfte (Ersatzquerkräfte der Ränder, Niederhaltekräfte der Ecken) aus der</source>
        <translation>– Support and corner forces (equivalent shear of the edges, hold-down forces of the corners) from the</translation>
    </message>
    <message>
        <source>   Lévy-Einfachreihe (Doppelreihe hier ohne Grenzwert); Bemessungsmomente nach Wood–Armer.</source>
        <translation>   Lévy single series (the double series has no limit here); design moments after Wood–Armer.</translation>
    </message>
    <message>
        <source>unbeschränkt (an der Einzellast)</source>
        <translation>unbounded (at the point load)</translation>
    </message>
    <message>
        <source>An der Stelle des Maximums aus der Einfachreihe: </source>
        <translation>At the place of the maximum, from the single series: </translation>
    </message>
    <message>
        <source>Auflagerkräfte aus der Einfachreihe („mehr Glieder“: mit doppelt so vielen Gliedern)</source>
        <translation>Support forces from the single series (“more terms”: with twice as many terms)</translation>
    </message>
    <message>
        <source>; die Doppelreihe stimmt überein.</source>
        <translation>; the double series agrees.</translation>
    </message>
    <message>
        <source>; die Doppelreihe weicht ab: </source>
        <translation>; the double series differs: </translation>
    </message>
    <message>
        <source>Vergleich mit </source>
        <translation>Compared with </translation>
    </message>
    <message>
        <source> Gliedern,</source>
        <translation> terms,</translation>
    </message>
    <message>
        <source> Gliedern</source>
        <translation> terms</translation>
    </message>
    <message>
        <source> und einem feineren Raster mit </source>
        <translation> and a finer grid of </translation>
    </message>
</context>
<context>
    <name>supports</name>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Auflagerkräfte</source>
        <translation>Support forces</translation>
    </message>
    <message>
        <source>Gerechnet mit lx = </source>
        <translation>Solved with lx = </translation>
    </message>
    <message>
        <source> Ausgabestellen</source>
        <translation> output points</translation>
    </message>
    <message>
        <source>Ränder x = 0 und x = lx</source>
        <translation>Edges x = 0 and x = lx</translation>
    </message>
    <message>
        <source>Ränder y = 0 und y = ly</source>
        <translation>Edges y = 0 and y = ly</translation>
    </message>
    <message>
        <source>Stelle </source>
        <translation>Point </translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>max r </source>
        <translation>max r </translation>
    </message>
    <message>
        <source>min r </source>
        <translation>min r </translation>
    </message>
    <message>
        <source>Summe </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Aufgebrachte Last </source>
        <translation>Applied load </translation>
    </message>
    <message>
        <source>, Summe der Ränder mit den direkten Lasten − Eckkräfte </source>
        <translation>, total of the edges with the direct loads − corner forces </translation>
    </message>
    <message>
        <source>, Summe der Ränder − Eckkräfte </source>
        <translation>, total of the edges − corner forces </translation>
    </message>
    <message>
        <source>, Gleichgewicht </source>
        <translation>, balance </translation>
    </message>
    <message>
        <source>. Direkt ins Auflager: </source>
        <translation>. Directly into the support: </translation>
    </message>
    <message>
        <source>Last </source>
        <translation>Load </translation>
    </message>
    <message>
        <source>) auf </source>
        <translation>) on </translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>m1, größter Wert</source>
        <translation>m1, largest value</translation>
    </message>
    <message>
        <source>m2, kleinster Wert</source>
        <translation>m2, smallest value</translation>
    </message>
    <message>
        <source>! keine Konvergenz</source>
        <translation>! no convergence</translation>
    </message>
    <message>
        <source>! schwankt</source>
        <translation>! varies</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>mehr Glieder</source>
        <translation>more terms</translation>
    </message>
    <message>
        <source>feineres Raster</source>
        <translation>finer grid</translation>
    </message>
    <message>
        <source>Änderung Glieder [%]</source>
        <translation>Change terms [%]</translation>
    </message>
    <message>
        <source>Änderung Raster [%]</source>
        <translation>Change grid [%]</translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Kontrollwerte (</source>
        <translation>Check values (</translation>
    </message>
    <message>
        <source> Reihenglieder, Raster </source>
        <translation> series terms, grid </translation>
    </message>
    <message>
        <source>! – Abweichung über </source>
        <translation>! – deviation above </translation>
    </message>
    <message>
        <source> %: das Maximum ändert sich mit mehr Reihengliedern oder einem feineren Raster; mehr Reihenglieder oder mehr Ausgabestellen wählen.</source>
        <translation> %: the maximum changes with more series terms or a finer grid; choose more series terms or more output points.</translation>
    </message>
    <message>
        <source>keine Konvergenz von </source>
        <translation>no convergence of </translation>
    </message>
    <message>
        <source> Zudem </source>
        <translation> Also </translation>
    </message>
    <message>
        <source>: die Tabelle zeigt die Werte der abgebrochenen Reihe, mehr Glieder helfen dort nicht.</source>
        <translation>: the table shows the values of the truncated series, more terms do not help there.</translation>
    </message>
    <message>
        <source> Auflagerkräfte: Änderungen bezogen auf den eigenen Betrag, mindestens auf ein Zehntel des größten ihrer Art; „schwankt“ – die Vergleichsreihe selbst ändert sich mit einem oder zwei Gliedern mehr um über </source>
        <translation> Support forces: changes relative to their own magnitude, at least to a tenth of the largest of their kind; “varies” – the reference series itself changes with one or two terms more by over </translation>
    </message>
    <message>
        <source>Auflagerkräfte (Ersatzquerkräfte der Ränder)</source>
        <translation>Support forces (effective shear forces of the edges)</translation>
    </message>
    <message>
        <source>Eckkräfte (nach unten zu halten)</source>
        <translation>Forces at the corners (to be held down)</translation>
    </message>
    <message>
        <source>Vorzeichen: pz und w positiv nach unten; mx, my positiv bei Zug unten; mxy = −D · (1 − mue) · ∂²w/∂x∂y, umgekehrt zum Drillmoment Mxy der Lehrbücher; qx, qy positiv am positiven Schnittufer nach unten; Auflagerkräfte r positiv, wo das Auflager die Platte nach oben drückt; Eckkräfte R positiv, wo die Ecke nach unten gehalten werden muss.</source>
        <translation>Signs: pz and w positive downward; mx, my positive for tension at the bottom; mxy = −D · (1 − mue) · ∂²w/∂x∂y, opposite to the textbooks&apos; twisting moment Mxy; qx, qy positive downward on the positive face; support forces r positive where the support pushes the plate up; corner forces R positive where the corner must be held down.</translation>
    </message>
    <message>
        <source>Bemessungsmomente (Wood–Armer) und Hauptmomente</source>
        <translation>Design moments (Wood–Armer) and principal moments</translation>
    </message>
    <message>
        <source>Kontrollwerte (konnten nicht berechnet werden)</source>
        <translation>Check values (could not be computed)</translation>
    </message>
    <message>
        <source>Ohne Kontrollwerte bleibt offen, ob Reihe und Raster fein genug sind.</source>
        <translation>Without check values it remains open whether series and grid are fine enough.</translation>
    </message>
    <message>
        <source>Abweichung über </source>
        <translation>Deviation above </translation>
    </message>
    <message>
        <source> ohne Grenzwert</source>
        <translation> without limit</translation>
    </message>
    <message>
        <source>Kontrolle: </source>
        <translation>Check: </translation>
    </message>
    <message>
        <source>die </source>
        <translation>the </translation>
    </message>
    <message>
        <source>Das Maximum von </source>
        <translation>The maximum of </translation>
    </message>
    <message>
        <source>Die Maxima von </source>
        <translation>The maxima of </translation>
    </message>
    <message>
        <source>Die </source>
        <translation>The </translation>
    </message>
    <message>
        <source> um mehr als </source>
        <translation> by more than </translation>
    </message>
    <message>
        <source> über </source>
        <translation> above </translation>
    </message>
    <message>
        <source> – siehe Extras › </source>
        <translation> – see Extras › </translation>
    </message>
    <message>
        <source> Reihenglieder, </source>
        <translation> series terms, </translation>
    </message>
    <message>
        <source>direkt </source>
        <translation>directly </translation>
    </message>
    <message>
        <source> weicht</source>
        <translation> differs</translation>
    </message>
    <message>
        <source> weichen</source>
        <translation> differ</translation>
    </message>
    <message>
        <source> % ab</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Auflager und Kontrolle</source>
        <translation>Supports and checks</translation>
    </message>
    <message>
        <source>, Lagerung </source>
        <translation>, supports </translation>
    </message>
    <message>
        <source>Einspannmoment </source>
        <translation>Support moment </translation>
    </message>
    <message>
        <source>keine Auflagerkraft</source>
        <translation>no support force</translation>
    </message>
    <message>
        <source>keine Eckkraft</source>
        <translation>no corner force</translation>
    </message>
    <message>
        <source> (Einfachreihe: </source>
        <translation> (single series: </translation>
    </message>
    <message>
        <source>Einfachreihe</source>
        <translation>single series</translation>
    </message>
    <message>
        <source>, Doppelreihe </source>
        <translation>, double series </translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source> Unter Einzel- und Linienlasten hat die Doppelreihe der Auflagerkräfte keinen Grenzwert: sie kommen aus der Einfachreihe („mehr Glieder“: doppelt so viele), „Doppelreihe“ nennt deren abweichenden Wert; bei qx, qy steht der Wert der Einfachreihe an der Stelle des Maximums daneben.</source>
        <translation> Under point and line loads the double series of the support forces has no limit: they come from the single series (“more terms”: twice as many), “double series” names its differing value; beside qx, qy stands the single series&apos; value at the place of the maximum.</translation>
    </message>
    <message>
        <source> (aus der Einfachreihe: </source>
        <translation> (from the single series: </translation>
    </message>
    <message>
        <source>, Raster </source>
        <translation>, grid </translation>
    </message>
</context>
<context>
    <name>tavik</name>
    <message>
        <source>Tavik kann nicht starten: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
</source>
        <translation>Tavik cannot start: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
</translation>
    </message>
    <message>
        <source>Tavik kann nicht starten: die grafische Anzeige lässt sich nicht öffnen. Meldungen des Systems:
</source>
        <translation>Tavik cannot start: the graphical display cannot be opened. Messages of the system:
</translation>
    </message>
</context>
</TS>

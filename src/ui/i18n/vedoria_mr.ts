<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="mr_IN">
<context>
    <name>AddLocationDialog</name>
    <message>
        <source>Please shorten the description</source>
        <translation>कृपया वर्णन लहान करा</translation>
    </message>
    <message>
        <source>The location list is full.</source>
        <translation>ठिकाणांची यादी भरली आहे.</translation>
    </message>
    <message>
        <source>The location could not be stored in %1: %2</source>
        <translation>ठिकाण %1 मध्ये साठवता आले नाही: %2</translation>
    </message>
    <message>
        <source>Add a Location</source>
        <translation>ठिकाण जोडा</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Find a city:</source>
        <translation>शहर शोधा:</translation>
    </message>
    <message>
        <source>the first letters of its name</source>
        <translation>नावाची पहिली अक्षरे</translation>
    </message>
    <message>
        <source>%1, population %2</source>
        <translation>%1, लोकसंख्या %2</translation>
    </message>
</context>
<context>
    <name>DayAlmanacWindow</name>
    <message>
        <source>Almanac of %1 — %2</source>
        <translation>%1 चे पंचांग — %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>महिने</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>मजकूर म्हणून प्रत</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>From</source>
        <translation>पासून</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>पर्यंत</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>काळ</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>%1 (the place&apos;s)</source>
        <translation>%1 (ठिकाणानुसार)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select a month here</source>
        <translation>येथे महिना निवडा</translation>
    </message>
    <message>
        <source>Select a date here</source>
        <translation>येथे तारीख निवडा</translation>
    </message>
    <message>
        <source>Type an year here.</source>
        <translation>येथे वर्ष लिहा.</translation>
    </message>
    <message>
        <source>Scroll up/down &amp; Click a location (City) here</source>
        <translation>वर/खाली सरकवा व येथे ठिकाण (शहर) निवडा</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>गणना</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>पुढील वर्ष</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation>मागील वर्ष</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>मागील महिना</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>पुढील महिना</translation>
    </message>
    <message>
        <source>Add New Locations</source>
        <translation>ठिकाणे जोडा</translation>
    </message>
    <message>
        <source>Set Location as Default</source>
        <translation>हे ठिकाण मूळ ठेवा</translation>
    </message>
    <message>
        <source>About/Help</source>
        <translation>माहिती/मदत</translation>
    </message>
    <message>
        <source>You Cannot change date here</source>
        <translation>येथे तारीख बदलता येत नाही</translation>
    </message>
    <message>
        <source>Gregorian Calendar</source>
        <translation>ग्रेगरी दिनदर्शिका</translation>
    </message>
    <message>
        <source>Daylight Saving?</source>
        <translation>उन्हाळी वेळ?</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>यूटीसी</translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>अक्षांश: </translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>रेखांश:</translation>
    </message>
    <message>
        <source>Day of Year</source>
        <translation>वर्षाचा दिवस</translation>
    </message>
    <message>
        <source>Sunrise:</source>
        <translation>सूर्योदय:</translation>
    </message>
    <message>
        <source>Sunset:</source>
        <translation>सूर्यास्त:</translation>
    </message>
    <message>
        <source>Phases of Moon</source>
        <translation>चंद्राच्या कला</translation>
    </message>
    <message>
        <source>New Vikram Samvat starts on Kartik Shukla Pratipada</source>
        <translation>नवे विक्रम संवत कार्तिक शुक्ल प्रतिपदेला सुरू होते</translation>
    </message>
    <message>
        <source>New Shalivahan Shake starts on Chaitra Shukla Pratipada</source>
        <translation>नवा शालिवाहन शक चैत्र शुक्ल प्रतिपदेला सुरू होतो</translation>
    </message>
    <message>
        <source>New Kali Yugabd starts on January 23.</source>
        <translation>नवा कलियुगाब्द २३ जानेवारीला सुरू होतो.</translation>
    </message>
    <message>
        <source>Day almanac</source>
        <translation>दिवसाचे पंचांग</translation>
    </message>
    <message>
        <source>Month sheet</source>
        <translation>महिन्याचे पान</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>The locations cannot be loaded. </source>
        <translation>ठिकाणे वाचता येत नाहीत. </translation>
    </message>
    <message>
        <source>The default location could not be stored: </source>
        <translation>मूळ ठिकाण साठवता आले नाही: </translation>
    </message>
    <message>
        <source>Default set to </source>
        <translation>मूळ ठिकाण: </translation>
    </message>
    <message>
        <source>Find good times…</source>
        <translation>शुभ वेळा शोधा…</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>महिना</translation>
    </message>
    <message>
        <source>New Moon Date</source>
        <translation>अमावास्येचा दिनांक</translation>
    </message>
    <message>
        <source>Full Moon Date</source>
        <translation>पौर्णिमेचा दिनांक</translation>
    </message>
    <message>
        <source>First Quarter Date:</source>
        <translation>शुक्ल अष्टमीचा दिनांक:</translation>
    </message>
    <message>
        <source>Last Quarter Date</source>
        <translation>कृष्ण अष्टमीचा दिनांक</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Calendar</source>
        <translation>दिनदर्शिका</translation>
    </message>
</context>
<context>
    <name>MonthSheetWindow</name>
    <message>
        <source>◀ Previous month</source>
        <translation>◀ मागील महिना</translation>
    </message>
    <message>
        <source>Next month ▶</source>
        <translation>पुढील महिना ▶</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>पेज अप</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>पेज डाउन</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>कागद:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>ए४</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>लेटर</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>ए३</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आडवे</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>उभे</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापा...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>पीडीएफ जतन करा...</translation>
    </message>
    <message>
        <source>Month sheet — %1 — %2</source>
        <translation>महिन्याचे पान — %1 — %2</translation>
    </message>
    <message>
        <source>Print preview — </source>
        <translation>छपाईपूर्व दृश्य — </translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>पान छापता आले नाही.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>पीडीएफ जतन करा</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>पीडीएफ फाइली (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: </source>
        <translation>पीडीएफ लिहिता आली नाही: </translation>
    </message>
</context>
<context>
    <name>TodayPane</name>
    <message>
        <source>Day almanac</source>
        <translation>दिवसाचे पंचांग</translation>
    </message>
    <message>
        <source>Month sheet</source>
        <translation>महिन्याचे पान</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Today&#x27;s almanac</source>
        <translation>आजचे पंचांग</translation>
    </message>
    <message>
        <source>No default location: choose a place in the list and press &quot;%1&quot;.</source>
        <translation>मूळ ठिकाण निवडलेले नाही: यादीतून ठिकाण निवडा आणि &quot;%1&quot; दाबा.</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Leave the About box</source>
        <translation>माहिती बंद करा</translation>
    </message>
    <message>
        <source>Gregorian Calendar and </source>
        <translation>ग्रेगरी दिनदर्शिका आणि </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>प्रकल्प: %1</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later;</source>
        <translation>मुक्त सॉफ्टवेअर: GPL-3.0-or-later;</translation>
    </message>
    <message>
        <source>see its LICENSE</source>
        <translation>त्याचा LICENSE पाहा</translation>
    </message>
    <message>
        <source>Help: Calendar.html</source>
        <translation>मदत: Calendar.html</translation>
    </message>
    <message>
        <source>Cities: GeoNames.org, CC BY 4.0</source>
        <translation>शहरे: GeoNames.org, CC BY 4.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
</context>
<context>
    <name>GoodTimesDialog</name>
    <message>
        <source>Find good times — %1</source>
        <translation>शुभ वेळा शोधा — %1</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day searched</comment>
        <translation>पहिला दिवस</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the last day searched</comment>
        <translation>शेवटचा दिवस</translation>
    </message>
    <message>
        <source>Tithi (any when none is chosen)</source>
        <translation>तिथी (एकही न निवडल्यास कोणतीही)</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>वार</translation>
    </message>
    <message>
        <source>Yogas to avoid</source>
        <translation>टाळायचे योग</translation>
    </message>
    <message>
        <source>Good choghadiya only (%1, %2, %3)</source>
        <translation>फक्त शुभ चौघडिया (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Not in %1</source>
        <translation>%1 नसताना</translation>
    </message>
    <message>
        <source>Good tarabala for one born in</source>
        <translation>या जन्मनक्षत्रासाठी शुभ ताराबल</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>शोधा</translation>
    </message>
    <message>
        <source>Open day</source>
        <translation>दिवस उघडा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(काही नाही)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>From</source>
        <translation>पासून</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>पर्यंत</translation>
    </message>
    <message>
        <source>Tithi</source>
        <translation>तिथी</translation>
    </message>
    <message>
        <source>Choghadiya</source>
        <translation>चौघडिया</translation>
    </message>
    <message>
        <source>The last day comes before the first.</source>
        <translation>शेवटचा दिवस पहिल्या दिवसाआधी येतो.</translation>
    </message>
    <message>
        <source>The search covers ten years at most.</source>
        <translation>शोध जास्तीत जास्त दहा वर्षांचा असतो.</translation>
    </message>
    <message>
        <source>The almanac reckons the years %1 to %2.</source>
        <translation>पंचांग %1 ते %2 या वर्षांचे गणित करते.</translation>
    </message>
    <message>
        <source>The almanac cannot reckon these days: %1</source>
        <translation>पंचांग या दिवसांचे गणित करू शकत नाही: %1</translation>
    </message>
    <message>
        <source>No window meets every condition.</source>
        <translation>सर्व अटी पूर्ण करणारी एकही वेळ नाही.</translation>
    </message>
    <message>
        <source>%1 windows meet every condition.</source>
        <translation>%1 वेळा सर्व अटी पूर्ण करतात.</translation>
    </message>
</context>
<context>
    <name>DayRefusal</name>
    <message>
        <source>The almanac reckons the years %1 to %2, not %3.</source>
        <translation>पंचांग %1 ते %2 या वर्षांचे गणित करते, %3 चे नाही.</translation>
    </message>
    <message>
        <source>The ephemeris cannot compute the sky of %1 (%2).</source>
        <translation>%1 या दिवसाच्या आकाशाचे गणित एफेमेरिसला करता येत नाही (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no zone of the system&apos;s time-zone database (/usr/share/zoneinfo); names are written as there, e.g. America/New_York or Asia/Kolkata.</source>
        <translation>&quot;%1&quot; हे प्रणालीच्या वेळक्षेत्र-सूचीतील (/usr/share/zoneinfo) क्षेत्र नाही; नावे तिथे लिहिल्याप्रमाणे लिहा, उदा. America/New_York किंवा Asia/Kolkata.</translation>
    </message>
</context>
<context>
    <name>RequestMessage</name>
    <message>
        <source>You must select a Month</source>
        <translation>कृपया महिना निवडा</translation>
    </message>
    <message>
        <source>The selected month is not one of January to December</source>
        <translation>निवडलेला महिना जानेवारी ते डिसेंबर यांपैकी नाही</translation>
    </message>
    <message>
        <source>You must select a Date</source>
        <translation>कृपया दिनांक निवडा</translation>
    </message>
    <message>
        <source>The selected day is not one of 1 to 31</source>
        <translation>निवडलेला दिवस 1 ते 31 यांपैकी नाही</translation>
    </message>
    <message>
        <source>You must Type an Year</source>
        <translation>कृपया वर्ष लिहा</translation>
    </message>
    <message>
        <source>Invalid date. Select a date after Sept. 30, 1582</source>
        <translation>अयोग्य दिनांक. 30 सप्टेंबर 1582 नंतरचा दिनांक निवडा</translation>
    </message>
    <message>
        <source>Invalid Year. Must be 1582 or above.</source>
        <translation>अयोग्य वर्ष. वर्ष 1582 किंवा त्यानंतरचे हवे.</translation>
    </message>
    <message>
        <source>Invalid Year. Must be 9999 or below.</source>
        <translation>अयोग्य वर्ष. वर्ष 9999 किंवा त्याआधीचे हवे.</translation>
    </message>
    <message>
        <source>The location&apos;s latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59).</source>
        <translation>ठिकाणाचा अक्षांश 18 N 31 या रूपात नाही (अंश 0 ते 90, मिनिटे 0 ते 59).</translation>
    </message>
    <message>
        <source>The location&apos;s longitude is not in the form 073 E 51 (degrees 0 to 180, minutes 0 to 59).</source>
        <translation>ठिकाणाचा रेखांश 073 E 51 या रूपात नाही (अंश 0 ते 180, मिनिटे 0 ते 59).</translation>
    </message>
    <message>
        <source>The location&apos;s time zone is not in the form +05:30 (hours -12 to +14, minutes 00, 15, 30 or 45).</source>
        <translation>ठिकाणाचा वेळ विभाग +05:30 या रूपात नाही (तास -12 ते +14, मिनिटे 00, 15, 30 किंवा 45).</translation>
    </message>
    <message>
        <source>The location file is in use by another program. Try again.</source>
        <translation>ठिकाणांची फाइल दुसरा प्रोग्राम वापरत आहे. पुन्हा प्रयत्न करा.</translation>
    </message>
</context>
</TS>
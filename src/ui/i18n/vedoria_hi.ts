<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="hi_IN">
<context>
    <name>AddLocationDialog</name>
    <message>
        <source>Please shorten the description</source>
        <translation>कृपया विवरण छोटा करें</translation>
    </message>
    <message>
        <source>The location list is full.</source>
        <translation>स्थानों की सूची भर गई है।</translation>
    </message>
    <message>
        <source>The location could not be stored in %1: %2</source>
        <translation>स्थान %1 में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Add a Location</source>
        <translation>स्थान जोड़ें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Find a city:</source>
        <translation>शहर खोजें:</translation>
    </message>
    <message>
        <source>the first letters of its name</source>
        <translation>नाम के पहले अक्षर</translation>
    </message>
    <message>
        <source>%1, population %2</source>
        <translation>%1, जनसंख्या %2</translation>
    </message>
</context>
<context>
    <name>DayAlmanacWindow</name>
    <message>
        <source>Almanac of %1 — %2</source>
        <translation>%1 का पंचांग — %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>मास</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>पाठ के रूप में प्रति</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>From</source>
        <translation>से</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>तक</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>काल</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>%1 (the place&apos;s)</source>
        <translation>%1 (स्थान के अनुसार)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select a month here</source>
        <translation>यहाँ मास चुनें</translation>
    </message>
    <message>
        <source>Select a date here</source>
        <translation>यहाँ तिथि चुनें</translation>
    </message>
    <message>
        <source>Type an year here.</source>
        <translation>यहाँ वर्ष लिखें।</translation>
    </message>
    <message>
        <source>Scroll up/down &amp; Click a location (City) here</source>
        <translation>ऊपर/नीचे सरकाएँ और यहाँ स्थान (शहर) चुनें</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>गणना</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>अगला वर्ष</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation>पिछला वर्ष</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>पिछला मास</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>अगला मास</translation>
    </message>
    <message>
        <source>Add New Locations</source>
        <translation>स्थान जोड़ें</translation>
    </message>
    <message>
        <source>Set Location as Default</source>
        <translation>इस स्थान को मूल रखें</translation>
    </message>
    <message>
        <source>About/Help</source>
        <translation>परिचय/मदद</translation>
    </message>
    <message>
        <source>You Cannot change date here</source>
        <translation>यहाँ तिथि नहीं बदली जा सकती</translation>
    </message>
    <message>
        <source>Gregorian Calendar</source>
        <translation>ग्रेगोरियन कैलेंडर</translation>
    </message>
    <message>
        <source>Daylight Saving?</source>
        <translation>ग्रीष्म समय?</translation>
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
        <translation>देशांतर:</translation>
    </message>
    <message>
        <source>Day of Year</source>
        <translation>वर्ष का दिन</translation>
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
        <translation>चंद्रमा की कलाएँ</translation>
    </message>
    <message>
        <source>New Vikram Samvat starts on Kartik Shukla Pratipada</source>
        <translation>नया विक्रम संवत कार्तिक शुक्ल प्रतिपदा को आरंभ होता है</translation>
    </message>
    <message>
        <source>New Shalivahan Shake starts on Chaitra Shukla Pratipada</source>
        <translation>नया शालिवाहन शक चैत्र शुक्ल प्रतिपदा को आरंभ होता है</translation>
    </message>
    <message>
        <source>New Kali Yugabd starts on January 23.</source>
        <translation>नया कलियुगाब्द २३ जनवरी को आरंभ होता है।</translation>
    </message>
    <message>
        <source>Day almanac</source>
        <translation>दिन का पंचांग</translation>
    </message>
    <message>
        <source>Month sheet</source>
        <translation>मास का पत्रक</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>The locations cannot be loaded. </source>
        <translation>स्थान पढ़े नहीं जा सकते। </translation>
    </message>
    <message>
        <source>The default location could not be stored: </source>
        <translation>मूल स्थान सहेजा नहीं जा सका: </translation>
    </message>
    <message>
        <source>Default set to </source>
        <translation>मूल स्थान: </translation>
    </message>
    <message>
        <source>Find good times…</source>
        <translation>शुभ समय खोजें…</translation>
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
        <translation>महीना</translation>
    </message>
    <message>
        <source>New Moon Date</source>
        <translation>अमावस्या की तारीख</translation>
    </message>
    <message>
        <source>Full Moon Date</source>
        <translation>पूर्णिमा की तारीख</translation>
    </message>
    <message>
        <source>First Quarter Date:</source>
        <translation>शुक्ल अष्टमी की तारीख:</translation>
    </message>
    <message>
        <source>Last Quarter Date</source>
        <translation>कृष्ण अष्टमी की तारीख</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
</context>
<context>
    <name>MonthSheetWindow</name>
    <message>
        <source>◀ Previous month</source>
        <translation>◀ पिछला मास</translation>
    </message>
    <message>
        <source>Next month ▶</source>
        <translation>अगला मास ▶</translation>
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
        <translation>कागज़:</translation>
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
        <translation>आड़ा</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>खड़ा</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापें...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>पीडीएफ सहेजें...</translation>
    </message>
    <message>
        <source>Month sheet — %1 — %2</source>
        <translation>मास का पत्रक — %1 — %2</translation>
    </message>
    <message>
        <source>Print preview — </source>
        <translation>छपाई पूर्वावलोकन — </translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>पत्रक छापा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>पीडीएफ सहेजें</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>पीडीएफ फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: </source>
        <translation>पीडीएफ लिखी नहीं जा सकी: </translation>
    </message>
</context>
<context>
    <name>TodayPane</name>
    <message>
        <source>Day almanac</source>
        <translation>दिन का पंचांग</translation>
    </message>
    <message>
        <source>Month sheet</source>
        <translation>मास का पत्रक</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Today&#x27;s almanac</source>
        <translation>आज का पंचांग</translation>
    </message>
    <message>
        <source>No default location: choose a place in the list and press &quot;%1&quot;.</source>
        <translation>कोई मूल स्थान नहीं: सूची से स्थान चुनें और &quot;%1&quot; दबाएँ।</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Leave the About box</source>
        <translation>परिचय बंद करें</translation>
    </message>
    <message>
        <source>Gregorian Calendar and </source>
        <translation>ग्रेगोरियन कैलेंडर और </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>परियोजना: %1</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later;</source>
        <translation>मुक्त सॉफ़्टवेयर: GPL-3.0-or-later;</translation>
    </message>
    <message>
        <source>see its LICENSE</source>
        <translation>इसका LICENSE देखें</translation>
    </message>
    <message>
        <source>Help: Calendar.html</source>
        <translation>सहायता: Calendar.html</translation>
    </message>
    <message>
        <source>Cities: GeoNames.org, CC BY 4.0</source>
        <translation>शहर: GeoNames.org, CC BY 4.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>GoodTimesDialog</name>
    <message>
        <source>Find good times — %1</source>
        <translation>शुभ समय खोजें — %1</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day searched</comment>
        <translation>पहला दिन</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the last day searched</comment>
        <translation>अंतिम दिन</translation>
    </message>
    <message>
        <source>Tithi (any when none is chosen)</source>
        <translation>तिथि (कोई न चुनें तो कोई भी)</translation>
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
        <translation>वर्जित योग</translation>
    </message>
    <message>
        <source>Good choghadiya only (%1, %2, %3)</source>
        <translation>केवल शुभ चौघड़िया (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Not in %1</source>
        <translation>%1 में नहीं</translation>
    </message>
    <message>
        <source>Good tarabala for one born in</source>
        <translation>इस जन्म नक्षत्र के लिए शुभ ताराबल</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Open day</source>
        <translation>दिन खोलें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(कोई नहीं)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>From</source>
        <translation>से</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>तक</translation>
    </message>
    <message>
        <source>Tithi</source>
        <translation>तिथि</translation>
    </message>
    <message>
        <source>Choghadiya</source>
        <translation>चौघड़िया</translation>
    </message>
    <message>
        <source>The last day comes before the first.</source>
        <translation>अंतिम दिन पहले दिन से पहले आता है।</translation>
    </message>
    <message>
        <source>The search covers ten years at most.</source>
        <translation>खोज अधिकतम दस वर्षों की होती है।</translation>
    </message>
    <message>
        <source>The almanac reckons the years %1 to %2.</source>
        <translation>पंचांग %1 से %2 तक के वर्षों की गणना करता है।</translation>
    </message>
    <message>
        <source>The almanac cannot reckon these days: %1</source>
        <translation>पंचांग इन दिनों की गणना नहीं कर सकता: %1</translation>
    </message>
    <message>
        <source>No window meets every condition.</source>
        <translation>सभी शर्तें पूरी करने वाला कोई समय नहीं है।</translation>
    </message>
    <message>
        <source>%1 windows meet every condition.</source>
        <translation>%1 समय सभी शर्तें पूरी करते हैं।</translation>
    </message>
</context>
<context>
    <name>DayRefusal</name>
    <message>
        <source>The almanac reckons the years %1 to %2, not %3.</source>
        <translation>पंचांग %1 से %2 तक के वर्षों की गणना करता है, %3 की नहीं।</translation>
    </message>
    <message>
        <source>The ephemeris cannot compute the sky of %1 (%2).</source>
        <translation>एफेमेरिस %1 के आकाश की गणना नहीं कर सकता (%2)।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no zone of the system&apos;s time-zone database (/usr/share/zoneinfo); names are written as there, e.g. America/New_York or Asia/Kolkata.</source>
        <translation>&quot;%1&quot; प्रणाली की समय-क्षेत्र सूची (/usr/share/zoneinfo) में कोई क्षेत्र नहीं है; नाम वहाँ लिखे अनुसार लिखें, जैसे America/New_York या Asia/Kolkata।</translation>
    </message>
</context>
<context>
    <name>RequestMessage</name>
    <message>
        <source>You must select a Month</source>
        <translation>कृपया महीना चुनें</translation>
    </message>
    <message>
        <source>The selected month is not one of January to December</source>
        <translation>चुना गया महीना जनवरी से दिसंबर में से नहीं है</translation>
    </message>
    <message>
        <source>You must select a Date</source>
        <translation>कृपया तारीख चुनें</translation>
    </message>
    <message>
        <source>The selected day is not one of 1 to 31</source>
        <translation>चुना गया दिन 1 से 31 में से नहीं है</translation>
    </message>
    <message>
        <source>You must Type an Year</source>
        <translation>कृपया वर्ष लिखें</translation>
    </message>
    <message>
        <source>Invalid date. Select a date after Sept. 30, 1582</source>
        <translation>अमान्य तारीख। 30 सितंबर 1582 के बाद की तारीख चुनें</translation>
    </message>
    <message>
        <source>Invalid Year. Must be 1582 or above.</source>
        <translation>अमान्य वर्ष। वर्ष 1582 या उसके बाद का होना चाहिए।</translation>
    </message>
    <message>
        <source>Invalid Year. Must be 9999 or below.</source>
        <translation>अमान्य वर्ष। वर्ष 9999 या उससे पहले का होना चाहिए।</translation>
    </message>
    <message>
        <source>The location&apos;s latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59).</source>
        <translation>स्थान का अक्षांश 18 N 31 के रूप में नहीं है (अंश 0 से 90, मिनट 0 से 59)।</translation>
    </message>
    <message>
        <source>The location&apos;s longitude is not in the form 073 E 51 (degrees 0 to 180, minutes 0 to 59).</source>
        <translation>स्थान का देशांतर 073 E 51 के रूप में नहीं है (अंश 0 से 180, मिनट 0 से 59)।</translation>
    </message>
    <message>
        <source>The location&apos;s time zone is not in the form +05:30 (hours -12 to +14, minutes 00, 15, 30 or 45).</source>
        <translation>स्थान का समय क्षेत्र +05:30 के रूप में नहीं है (घंटे -12 से +14, मिनट 00, 15, 30 या 45)।</translation>
    </message>
    <message>
        <source>The location file is in use by another program. Try again.</source>
        <translation>स्थानों की फ़ाइल कोई दूसरा प्रोग्राम उपयोग कर रहा है। फिर से प्रयास करें।</translation>
    </message>
</context>
</TS>
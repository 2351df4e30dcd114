<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>planner</name>
    <message>
        <location filename="../session.cpp" line="99"/>
        <source>Plans displays side by side: compares their physical size to scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="105"/>
        <source>Displays as DIAGONAL[UNIT][@RATIO][/RADIUSR], e.g. 34@3440x1440/1800R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="110"/>
        <source>The view&apos;s scale: true, fit or mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="114"/>
        <source>Device pixels per millimetre for the true size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="119"/>
        <source>Millimetres per inch: 25.4 (default) or 25 (classic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="145"/>
        <source>--scale: &apos;%1&apos; is not true, fit or mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="155"/>
        <source>--pixels-per-mm: &apos;%1&apos; is not a number above 0 and up to 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="170"/>
        <source>--inch: &apos;%1&apos; is not 25.4 or 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="177"/>
        <source>At most %1 displays, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../session.cpp" line="188"/>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>planner::TFiguresModel</name>
    <message>
        <location filename="../figures_model.cpp" line="47"/>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="50"/>
        <source>Diagonal (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="51"/>
        <source>Diagonal (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="53"/>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="57"/>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="60"/>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="61"/>
        <source>no height found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="63"/>
        <source>Area (mm²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="66"/>
        <source>Two side by side, diagonal (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="69"/>
        <source>Four tiled 2 x 2, diagonal (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="72"/>
        <source>Area, % of the largest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="74"/>
        <source>Width against the largest (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="76"/>
        <source>Height against the largest (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="78"/>
        <source>Resolution (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="84"/>
        <source>Pixels per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="85"/>
        <source>Pixels per millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="88"/>
        <source>Viewing distance (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="91"/>
        <source>Field of view across (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="94"/>
        <source>Field of view down (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="97"/>
        <source>Field of view, diagonal (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="100"/>
        <source>Pixels per degree at the centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="103"/>
        <source>Pixels per degree on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="118"/>
        <source>Distance for %1° across (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="125"/>
        <source>Distance where pixels blend (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="127"/>
        <source>Curve radius (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="129"/>
        <source>Curved width along the arc (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="131"/>
        <source>Curved width, chord (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="133"/>
        <source>Curve depth (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="135"/>
        <source>Outer width with bezels (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="138"/>
        <source>Outer height with bezels (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="141"/>
        <source>Content width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="143"/>
        <source>Content height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="145"/>
        <source>Content bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="149"/>
        <source>letterbox, %1 mm each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="151"/>
        <source>pillarbox, %1 mm each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="155"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="157"/>
        <source>Content, % of the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="160"/>
        <source>Equivalent diagonal, same height (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="163"/>
        <source>Equivalent diagonal, same width (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="166"/>
        <source>Equivalent diagonal, same area (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="193"/>
        <source>not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../figures_model.cpp" line="212"/>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>planner::TPlannerWindow</name>
    <message>
        <location filename="../main_window.cpp" line="97"/>
        <source>85.60 x 53.98 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="110"/>
        <source>Orvalen Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="119"/>
        <location filename="../main_window.cpp" line="121"/>
        <location filename="../main_window.cpp" line="385"/>
        <location filename="../main_window.cpp" line="506"/>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="147"/>
        <source>&amp;Displays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="150"/>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="162"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="163"/>
        <source>D&amp;uplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="164"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="165"/>
        <source>Move u&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="166"/>
        <source>Move do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="171"/>
        <source>Chosen display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="181"/>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="183"/>
        <source>Dia&amp;gonal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="185"/>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="186"/>
        <source>centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="187"/>
        <source>millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="188"/>
        <source>U&amp;nit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>W:H, a decimal such as 1.85, or a resolution such as 2560x1440</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="196"/>
        <source>&amp;Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="198"/>
        <source>flat; e.g. 1800 for 1800R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source>&amp;Curve radius (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>For every display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="221"/>
        <source>International inch (25.4 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Classic program&apos;s inch (25 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="223"/>
        <source>&amp;Inch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="225"/>
        <source>e.g. 2.5m, 80cm, 98in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="226"/>
        <source>Viewing &amp;distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="228"/>
        <source>mm all round, or left,top,right,bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="229"/>
        <source>&amp;Bezels (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="231"/>
        <source>e.g. 2.39:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="232"/>
        <source>Con&amp;tent aspect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="234"/>
        <source>e.g. 16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="235"/>
        <source>E&amp;quivalent in ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="239"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="243"/>
        <source>True size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="244"/>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="245"/>
        <source>One pixel per millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="246"/>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="247"/>
        <source>&amp;Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="252"/>
        <source>Overlaid on one stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="253"/>
        <source>Overlaid from the top-left corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="255"/>
        <source>Side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="256"/>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="257"/>
        <source>Arran&amp;gement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="260"/>
        <location filename="../main_window.cpp" line="377"/>
        <source>&amp;Calibrate the screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="262"/>
        <location filename="../main_window.cpp" line="604"/>
        <source>Calibrate the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="280"/>
        <source>Displays to scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="288"/>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="350"/>
        <source>Export &amp;SVG drawing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="350"/>
        <source>Export SVG drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="350"/>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="352"/>
        <source>Export &amp;PNG picture of the view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="352"/>
        <source>Export PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="353"/>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="354"/>
        <source>Export &amp;CSV figures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="354"/>
        <source>Export CSV figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="354"/>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="356"/>
        <source>Export &amp;JSON figures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="356"/>
        <source>Export JSON figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="356"/>
        <source>JSON file (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="359"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="363"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="364"/>
        <source>Copy as &amp;command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="367"/>
        <source>The orvalen-compare command is on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="369"/>
        <source>Copy &amp;figures as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="373"/>
        <source>The figures are on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="376"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="517"/>
        <source>%1 (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="554"/>
        <source>Fit to window: %1 pixels per millimetre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="556"/>
        <source>One pixel per millimetre, as the classic drawing window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="562"/>
        <source>True size: %1 pixels per millimetre, from the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="564"/>
        <source>True size: %1 pixels per millimetre, from your calibration of this screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="568"/>
        <source>True size: %1 pixels per millimetre, from the size the screen reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="573"/>
        <source>True size: %1 pixels per millimetre, assuming 96 dpi: the screen reports no size. Calibrate the screen for a true size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="606"/>
        <source>Hold a bank card (or any ID-1 card) against the screen and widen or narrow the drawn card with the slider or the arrow keys until both are the same width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="615"/>
        <source>Card width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="628"/>
        <source>%1 pixels per millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="685"/>
        <source>Written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="688"/>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>planner::TScaleView</name>
    <message>
        <location filename="../scale_view.cpp" line="145"/>
        <source>Displays to scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scale_view.cpp" line="210"/>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scale_view.cpp" line="212"/>
        <source>%1 - Area: %2 mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scale_view.cpp" line="213"/>
        <source>(largest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CitiesPage</name>
    <message>
        <source>Click a header to sort; double-click a city to see it on the map</source>
        <translation>Щелчок по заголовку сортирует; двойной щелчок по городу показывает его на карте</translation>
    </message>
</context>
<context>
    <name>EncodingMenu</name>
    <message>
        <source>Text encoding</source>
        <translation>Кодировка текста</translation>
    </message>
</context>
<context>
    <name>ExportMenus</name>
    <message>
        <source>Copy %1 as CSV</source>
        <translation>Копировать %1 в CSV</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Копировать в CSV</translation>
    </message>
    <message>
        <source>Export %1 to CSV...</source>
        <translation>Экспорт %1 в CSV...</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Save %1 as PNG...</source>
        <translation>Сохранить %1 как PNG...</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Сохранить как PNG...</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>HistoryChartView</name>
    <message>
        <source>Reset zoom</source>
        <translation>Сбросить масштаб</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Double-click a save to load it</source>
        <translation>Двойной щелчок загружает сохранение</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Choose two saves in the list (Ctrl+click) to compare them</source>
        <translation>Выберите в списке два сохранения (Ctrl+щелчок), чтобы сравнить их</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Following %1</source>
        <translation>Слежение за папкой %1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later): you may run, study, share and change it.</source>
        <translation>Свободная программа под лицензией GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later): её можно запускать, изучать, распространять и изменять.</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2), under the GNU LGPL version 3</source>
        <translation>Qt %1 (собрано с %2), под лицензией GNU LGPL версии 3</translation>
    </message>
    <message>
        <source>Follow Save Folder</source>
        <translation>Следить за папкой сохранений</translation>
    </message>
    <message>
        <source>Nothing to export on this page</source>
        <translation>На этой странице нечего экспортировать</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Follow Save Folder</source>
        <translation>&amp;Следить за папкой сохранений</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>&amp;Предыдущая страница</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>С&amp;ледующая страница</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>No saves yet</source>
        <translation>Пока нет сохранений</translation>
    </message>
    <message>
        <source>%1 is no longer there: it left Open Recent</source>
        <translation>Файла %1 больше нет: он убран из недавних</translation>
    </message>
    <message numerus="yes">
        <source>%n saves are no longer there: they left Open Recent</source>
        <translation>
            <numerusform>Убрано из недавних файлов, которых больше нет: %n</numerusform>
            <numerusform>Убрано из недавних файлов, которых больше нет: %n</numerusform>
            <numerusform>Убрано из недавних файлов, которых больше нет: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Открыть &amp;папку...</translation>
    </message>
    <message>
        <source>Reading the saves of %1</source>
        <translation>Чтение сохранений из %1</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled: the window is as it was</source>
        <translation>Чтение %1 отменено: окно осталось как было</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of %1 read in %2 ms</source>
        <translation>
            <numerusform>%n сохранение из %1 прочитано за %2 мс</numerusform>
            <numerusform>%n сохранения из %1 прочитаны за %2 мс</numerusform>
            <numerusform>%n сохранений из %1 прочитано за %2 мс</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Сра&amp;внить с...</translation>
    </message>
</context>
<context>
    <name>MapCanvas</name>
    <message>
        <source>Save Picture as PNG...</source>
        <translation>Сохранить изображение как PNG...</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
</context>
<context>
    <name>QtFormHost</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Export timelapse</source>
        <translation>Экспорт анимации карты</translation>
    </message>
    <message>
        <source>GIF pictures (*.gif)</source>
        <translation>Изображения GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>%1, turn %2 (%3): %4 %5</source>
        <translation>%1, ход %2 (%3): %4 %5</translation>
    </message>
    <message>
        <source>The save looks damaged: the data ends at %1, inside %2; what follows is shown as zeros.</source>
        <translation>Сохранение, похоже, повреждено: данные обрываются на %1, в разделе «%2»; всё, что дальше, показано нулями.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Города</translation>
    </message>
    <message>
        <source>Following %1: %2 is damaged</source>
        <translation>Папка %1: сохранение %2 повреждено</translation>
    </message>
    <message>
        <source>Following %1: loaded the newer save %2</source>
        <translation>Папка %1: загружено новое сохранение %2</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <translation>Ход %1, %2</translation>
    </message>
    <message>
        <source>Loaded in %1 ms</source>
        <translation>Загружено за %1 мс</translation>
    </message>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Западная (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Latin-1</source>
        <translation>Latin-1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Auto (Cyrillic)</source>
        <translation>Авто (кириллица)</translation>
    </message>
    <message>
        <source>Auto (Western)</source>
        <translation>Авто (западная)</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Founded</source>
        <translation>Основан</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Население</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>X %1, Y %2: %3, %4, %5, %6; owner: %7</source>
        <translation>X %1, Y %2: %3, %4, %5, %6; владелец: %7</translation>
    </message>
    <message>
        <source>no feature</source>
        <translation>без покрова</translation>
    </message>
    <message>
        <source>no resource</source>
        <translation>без ресурса</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>X %1, Y %2: %3, %4, %5, %6; owner: %7; city: %8 (%9)</source>
        <translation>X %1, Y %2: %3, %4, %5, %6; владелец: %7; город: %8 (%9)</translation>
    </message>
    <message>
        <source>Unknown code</source>
        <translation>Неизвестный код</translation>
    </message>
    <message>
        <source>%1, nobody&apos;s</source>
        <translation>%1, ничья земля</translation>
    </message>
    <message>
        <source>Mountain plot</source>
        <translation>Горы</translation>
    </message>
    <message>
        <source>Hill plot (on grassland)</source>
        <translation>Холмы (на лугах)</translation>
    </message>
    <message>
        <source>%1 (on grassland)</source>
        <translation>%1 (на лугах)</translation>
    </message>
    <message>
        <source>Strategic resource</source>
        <translation>Стратегический ресурс</translation>
    </message>
    <message>
        <source>Food resource</source>
        <translation>Пищевой ресурс</translation>
    </message>
    <message>
        <source>Luxury resource</source>
        <translation>Ресурс роскоши</translation>
    </message>
    <message>
        <source>Culture resource</source>
        <translation>Ресурс культуры</translation>
    </message>
    <message>
        <source>Unknown resource</source>
        <translation>Неизвестный ресурс</translation>
    </message>
    <message>
        <source>%1, no resource</source>
        <translation>%1, без ресурса</translation>
    </message>
    <message>
        <source>Political</source>
        <translation>Политическая карта</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Местность</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>the city records</source>
        <translation>записи городов</translation>
    </message>
    <message>
        <source>the replay log</source>
        <translation>журнал повтора</translation>
    </message>
    <message>
        <source>the game record</source>
        <translation>запись игры</translation>
    </message>
    <message>
        <source>the save header</source>
        <translation>заголовок сохранения</translation>
    </message>
    <message>
        <source>the player slots of the save header</source>
        <translation>места игроков в заголовке сохранения</translation>
    </message>
    <message>
        <source>the map header</source>
        <translation>заголовок карты</translation>
    </message>
    <message>
        <source>the plot records</source>
        <translation>записи клеток карты</translation>
    </message>
    <message>
        <source>the lists after the plots</source>
        <translation>списки после клеток карты</translation>
    </message>
    <message>
        <source>the player records</source>
        <translation>записи игроков</translation>
    </message>
    <message>
        <source>the messages of a player</source>
        <translation>сообщения игрока</translation>
    </message>
    <message>
        <source>the units of a player</source>
        <translation>юниты игрока</translation>
    </message>
    <message>
        <source>the history of a player</source>
        <translation>история игрока</translation>
    </message>
    <message>
        <source>the attitudes of a player</source>
        <translation>отношения игрока</translation>
    </message>
    <message>
        <source>the team records</source>
        <translation>записи команд</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>скрыто</translation>
    </message>
    <message>
        <source>no line</source>
        <translation>нет строки</translation>
    </message>
    <message>
        <source>%1 of %2 at turn %3: %4 here, %5 in %6</source>
        <translation>%1 игрока %2 на ходу %3: здесь %4, в %6 — %5</translation>
    </message>
    <message>
        <source>Replay log at turn %1 (%2): %3 here, %4 in %5</source>
        <translation>Журнал игры на ходу %1 (%2): здесь %3, в %5 — %4</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сессии</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Where the line parts</source>
        <translation>Где линия расходится</translation>
    </message>
    <message>
        <source>1 frame a second</source>
        <translation>1 кадр в секунду</translation>
    </message>
    <message>
        <source>2 frames a second</source>
        <translation>2 кадра в секунду</translation>
    </message>
    <message>
        <source>4 frames a second</source>
        <translation>4 кадра в секунду</translation>
    </message>
    <message>
        <source>8 frames a second</source>
        <translation>8 кадров в секунду</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Export timelapse...</source>
        <translation>Анимация в GIF...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Turn %1, %2 (%3 of %4)</source>
        <translation>Ход %1, %2 (%3 из %4)</translation>
    </message>
    <message>
        <source>Turn %1, %2 (%3 of %4): the save shows no map</source>
        <translation>Ход %1, %2 (%3 из %4): сохранение не показывает карту</translation>
    </message>
    <message>
        <source>This build cannot write a timelapse.</source>
        <translation>Эта сборка не умеет записывать анимацию карты.</translation>
    </message>
    <message>
        <source>The timelapse could not be written: %1</source>
        <translation>Не удалось записать анимацию карты: %1</translation>
    </message>
    <message>
        <source>Left out of the timelapse, as they show no map or a map of another size: %1</source>
        <translation>Не вошли в анимацию карты (нет карты или карта другого размера): %1</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Score A</source>
        <translation>Счёт A</translation>
    </message>
    <message>
        <source>Score B</source>
        <translation>Счёт B</translation>
    </message>
    <message>
        <source>Score ±</source>
        <translation>Счёт ±</translation>
    </message>
    <message>
        <source>Land A</source>
        <translation>Земля A</translation>
    </message>
    <message>
        <source>Land B</source>
        <translation>Земля B</translation>
    </message>
    <message>
        <source>Land ±</source>
        <translation>Земля ±</translation>
    </message>
    <message>
        <source>Cities A</source>
        <translation>Города A</translation>
    </message>
    <message>
        <source>Cities B</source>
        <translation>Города B</translation>
    </message>
    <message>
        <source>Cities ±</source>
        <translation>Города ±</translation>
    </message>
    <message>
        <source>A: %1, turn %2, %3    B: %4, turn %5, %6</source>
        <translation>A: %1, ход %2, %3    B: %4, ход %5, %6</translation>
    </message>
    <message>
        <source>These saves are of two different games.</source>
        <translation>Эти сохранения — из двух разных игр.</translation>
    </message>
    <message>
        <source>Owner changes</source>
        <translation>Смена владельцев</translation>
    </message>
    <message>
        <source>No map: a save withholds its map from its reader.</source>
        <translation>Карты нет: одно из сохранений скрывает карту от читателя.</translation>
    </message>
    <message>
        <source>No map: the maps are of two sizes, %1 x %2 and %3 x %4.</source>
        <translation>Карты нет: карты разного размера, %1 x %2 и %3 x %4.</translation>
    </message>
    <message>
        <source>%1 of %2 plots changed hands.</source>
        <translation>Владельца сменили %1 из %2 клеток.</translation>
    </message>
    <message>
        <source>Nobody&apos;s now</source>
        <translation>Теперь ничья</translation>
    </message>
    <message>
        <source>%1, owner unchanged</source>
        <translation>%1, владелец прежний</translation>
    </message>
    <message>
        <source>Pop. A</source>
        <translation>Нас. A</translation>
    </message>
    <message>
        <source>Pop. B</source>
        <translation>Нас. B</translation>
    </message>
    <message>
        <source>Pop. ±</source>
        <translation>Нас. ±</translation>
    </message>
    <message>
        <source>X %1, Y %2: %3 in A, %4 in B</source>
        <translation>X %1, Y %2: владелец в A — %3, в B — %4</translation>
    </message>
</context>
<context>
    <name>WorldMapView</name>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
</context>
</TS>

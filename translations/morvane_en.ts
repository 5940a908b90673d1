<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AboutMenu</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Сведения о программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Краткое описание работы с программой</source>
        <translation>A short guide to the program</translation>
    </message>
    <message>
        <source>Что нового?</source>
        <translation>What&apos;s new?</translation>
    </message>
    <message>
        <source>История версий</source>
        <translation>Version history</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>С чего начать:
    Шаг 1: &quot;Доб. файлы&quot; или &quot;Доб. папки&quot; -&gt; Добавить файлы в список;
    Шаг 2: &quot;Правила&quot; -&gt; Выбрать правила, их параметры и очередность;
    Шаг 3: &quot;Предпросмотр&quot; -&gt; Сгенерировать и подтвердить новые имена;
    Шаг 4: &quot;Переименовать&quot; -&gt; Переименовать.

Информация:
Morvane — небольшая и гибкая программа для пакетного переименования файлов и папок. Она умеет всё, что обычно нужно: вставлять, удалять и заменять текст, менять регистр и расширения, нумеровать, транслитерировать, чистить имена и переписывать их регулярными выражениями.

Для особых случаев есть сценарии на языке, похожем на Паскаль: сценарий получает имя и путь файла и возвращает новое имя. Наборы правил можно сохранять, загружать и изменять, а последний набор программа может запоминать при выходе.

Мета тэги подставляют в имена данные из самих файлов: ID3v1 и ID3v2 у музыки, EXIF у фотографий, свойства документов OLE, заголовки AVI, размеры, даты и контрольные суммы. Программа переименовывает и папки, понимает регулярные выражения и работает с именами в Юникоде, даже с теми, что записаны не в UTF-8.</source>
        <translation>Getting started:
    Step 1: &quot;Add Files&quot; or &quot;Add Folders&quot; -&gt; add files to the list;
    Step 2: &quot;Rules&quot; -&gt; choose rules, their settings and their order;
    Step 3: &quot;Preview&quot; -&gt; generate and validate the new names;
    Step 4: &quot;Rename&quot; -&gt; rename.

About:
Morvane is a small, flexible program for renaming files and folders in batches. It does everything you usually need: insert, delete and replace text, change case and extensions, number, transliterate, clean up names and rewrite them with regular expressions.

For special cases there are scripts in a Pascal-like language: a script gets the name and path of a file and returns the new name. Rule sets (presets) can be saved, loaded and edited, and the program can remember the last set when it closes.

Meta tags put data from the files themselves into names: ID3v1 and ID3v2 for music, EXIF for photos, OLE document properties, AVI headers, sizes, dates and checksums. The program renames folders too, understands regular expressions and works with Unicode names, even those not written in UTF-8.</translation>
    </message>
    <message>
        <source>Версия %1 (25.12.2026)
  - Первый выпуск для Linux: таблица файлов, тринадцать правил, предпросмотр, проверка новых имён, переименование с отменой.
  - Мета тэги: размеры и даты файлов, MD5, SHA-1, CRC-32, ID3, EXIF, свойства документов, заголовки писем и HTML, AVI, размеры изображений, тип файла по сигнатуре.
  - Наборы правил, менеджер наборов, импорт; открытие набора двойным щелчком в файловом менеджере.
  - Пункт &quot;Добавить в Morvane&quot; в контекстном меню Dolphin, Nemo, Thunar, Nautilus и Caja.
  - morvane-cli: те же правила из командной строки.</source>
        <translation>Version %1 (25.12.2026)
  - First release for Linux: file table, thirteen rules, preview, validation of new names, rename with undo.
  - Meta tags: file sizes and dates, MD5, SHA-1, CRC-32, ID3, EXIF, document properties, e-mail and HTML headers, AVI, image dimensions, file type by signature.
  - Presets, the preset manager, import; open a preset by double-clicking it in the file manager.
  - &quot;Add to Morvane&quot; in the context menu of Dolphin, Nemo, Thunar, Nautilus and Caja.
  - morvane-cli: the same rules from the command line.</translation>
    </message>
    <message>
        <source>© 2026 Talrik. Свободная программа: распространяется на условиях GNU GPL версии 3 или любой более поздней версии, без каких-либо гарантий.</source>
        <translation>© 2026 Talrik. Free software: distributed under the terms of the GNU GPL version 3 or any later version, without any warranty.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: morvane [ПУТЬ...]</source>
        <translation>Usage: morvane [PATH...]</translation>
    </message>
    <message>
        <source>  --enqueue ПУТЬ...  передать пути уже запущенной программе</source>
        <translation>  --enqueue PATH...  hand the paths to the instance that is already running</translation>
    </message>
    <message>
        <source>  --load ФАЙЛ        загрузить набор правил из файла</source>
        <translation>  --load FILE        load a rule set from a file</translation>
    </message>
    <message>
        <source>  --uninstall        убрать регистрацию программы в системе</source>
        <translation>  --uninstall        remove the program&apos;s registration from the system</translation>
    </message>
    <message>
        <source>  --help             показать эту справку</source>
        <translation>  --help             show this help</translation>
    </message>
    <message>
        <source>  --version          показать версию</source>
        <translation>  --version          show the version</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть переименованным файлам прежние имена</source>
        <translation>Give renamed files back their previous names</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Добавить файлы из Буфера обмена</source>
        <translation>Add files from the clipboard</translation>
    </message>
    <message>
        <source>Добавить файлы</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>Добавить файлы (F3)</source>
        <translation>Add files (F3)</translation>
    </message>
    <message>
        <source>Добавить папку</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Добавить папки или файлы из папки (F4)</source>
        <translation>Add folders or the files in a folder (F4)</translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Сгенерировать и подтвердить новые имена (F5)</source>
        <translation>Generate and validate the new names (F5)</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Переименовать (F6)</source>
        <translation>Rename (F6)</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>История переименований...</source>
        <translation>Rename History...</translation>
    </message>
    <message>
        <source>Показать прошлые переименования и отменить выбранные</source>
        <translation>Show past renames and undo the chosen ones</translation>
    </message>
    <message>
        <source>Доб. файлы</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>Доб. папки</source>
        <translation>Add Folders</translation>
    </message>
</context>
<context>
    <name>FilesCommands</name>
    <message numerus="yes">
        <source>Вы собираетесь выполнить действие с %Ln файлом(ами).<byte value="xd"/>Вы действительно хотите продолжить?</source>
        <translation>
            <numerusform>You are about to act on %Ln file.<byte value="xd"/>Do you really want to continue?</numerusform>
            <numerusform>You are about to act on %Ln files.<byte value="xd"/>Do you really want to continue?</numerusform>
        </translation>
    </message>
    <message>
        <source>Функция Копировать и Вырезать поместит выделенные файлы в Буфер обмена для последующего использования.<byte value="xd"/>Внимание: Все файлы будут вставлены в одну папку, независимо от того, где они располагались прежде!<byte value="xd"/><byte value="xd"/>Продолжить?</source>
        <translation>Copy and Cut put the selected files on the clipboard for later use.<byte value="xd"/>Note: all files will be pasted into one folder, wherever they were before!<byte value="xd"/><byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>Всего файлов: 	%L1<byte value="xd"/>Выбрано:   	%L2<byte value="xd"/>Выделено: 	%L3</source>
        <translation>Total files: 	%L1<byte value="xd"/>Marked:     	%L2<byte value="xd"/>Selected:   	%L3</translation>
    </message>
    <message>
        <source>Анализировать имя</source>
        <translation>Analyze Name</translation>
    </message>
    <message>
        <source>Разобрать имя в анализаторе строк</source>
        <translation>Take the name apart in the string analyzer</translation>
    </message>
    <message>
        <source>Изменить новое имя</source>
        <translation>Edit New Name</translation>
    </message>
    <message>
        <source>Изменить новое имя вручную</source>
        <translation>Edit the new name by hand</translation>
    </message>
    <message>
        <source>Оболочка...</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Открыть выделенные файлы программой по умолчанию</source>
        <translation>Open the selected files with their default application</translation>
    </message>
    <message>
        <source>Открыть в Блокноте</source>
        <translation>Open in Text Editor</translation>
    </message>
    <message>
        <source>Открыть выделенные файлы в текстовом редакторе</source>
        <translation>Open the selected files in a text editor</translation>
    </message>
    <message>
        <source>Свойства файла</source>
        <translation>File Properties</translation>
    </message>
    <message>
        <source>Показать свойства выделенных файлов</source>
        <translation>Show the properties of the selected files</translation>
    </message>
    <message>
        <source>Вырезать файлы в Буфер обмена</source>
        <translation>Cut Files to Clipboard</translation>
    </message>
    <message>
        <source>Вырезать выделенные файлы для вставки в файловом менеджере</source>
        <translation>Cut the selected files to paste them in a file manager</translation>
    </message>
    <message>
        <source>Копировать файлы в Буфер обмена</source>
        <translation>Copy Files to Clipboard</translation>
    </message>
    <message>
        <source>Копировать выделенные файлы для вставки в файловом менеджере</source>
        <translation>Copy the selected files to paste them in a file manager</translation>
    </message>
    <message>
        <source>Удалить файлы в Корзину</source>
        <translation>Move Files to Trash</translation>
    </message>
    <message>
        <source>Переместить выделенные файлы в Корзину</source>
        <translation>Move the selected files to the trash</translation>
    </message>
    <message>
        <source>Выбрать...</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Отметить выделенные строки или все, когда ничего не выделено</source>
        <translation>Mark the selected rows, or all rows when none is selected</translation>
    </message>
    <message>
        <source>Отменить выбор</source>
        <translation>Unmark</translation>
    </message>
    <message>
        <source>Снять отметку с выделенных строк или со всех</source>
        <translation>Unmark the selected rows, or all rows</translation>
    </message>
    <message>
        <source>Инвертирвать выбор</source>
        <translation>Invert Marks</translation>
    </message>
    <message>
        <source>Обратить отметки выделенных строк или всех</source>
        <translation>Invert the marks of the selected rows, or of all rows</translation>
    </message>
    <message>
        <source>Выбрать выделенные</source>
        <translation>Mark Only Selected</translation>
    </message>
    <message>
        <source>Отметить ровно выделенные строки</source>
        <translation>Mark exactly the selected rows</translation>
    </message>
    <message>
        <source>Выбрать по маске</source>
        <translation>Mark by Mask</translation>
    </message>
    <message>
        <source>Отметить строки, имена которых подходят под маску</source>
        <translation>Mark the rows whose names match a mask</translation>
    </message>
    <message>
        <source>Очистить...</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Удалить все</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Убрать все строки из таблицы</source>
        <translation>Remove all rows from the table</translation>
    </message>
    <message>
        <source>Удалить обработанные</source>
        <translation>Clear Renamed</translation>
    </message>
    <message>
        <source>Убрать переименованные файлы из таблицы</source>
        <translation>Remove the renamed files from the table</translation>
    </message>
    <message>
        <source>Удалить необработанные</source>
        <translation>Clear Failed</translation>
    </message>
    <message>
        <source>Убрать файлы, которые не удалось переименовать</source>
        <translation>Remove the files that could not be renamed</translation>
    </message>
    <message>
        <source>Удалить верные</source>
        <translation>Clear Valid</translation>
    </message>
    <message>
        <source>Убрать файлы с верными новыми именами</source>
        <translation>Remove the files whose new names are valid</translation>
    </message>
    <message>
        <source>Удалить неверные</source>
        <translation>Clear Invalid</translation>
    </message>
    <message>
        <source>Убрать файлы с неверными новыми именами</source>
        <translation>Remove the files whose new names are invalid</translation>
    </message>
    <message>
        <source>Удалить выбранные</source>
        <translation>Clear Marked</translation>
    </message>
    <message>
        <source>Убрать отмеченные строки из таблицы</source>
        <translation>Remove the marked rows from the table</translation>
    </message>
    <message>
        <source>Удалить невыбранные</source>
        <translation>Clear Unmarked</translation>
    </message>
    <message>
        <source>Убрать неотмеченные строки из таблицы</source>
        <translation>Remove the unmarked rows from the table</translation>
    </message>
    <message>
        <source>Выделить...</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Выделить все строки</source>
        <translation>Select all rows</translation>
    </message>
    <message>
        <source>Инвертировать выделение</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Обратить выделение каждой строки</source>
        <translation>Invert the selection of every row</translation>
    </message>
    <message>
        <source>Выделить по длине имени</source>
        <translation>Select by Name Length</translation>
    </message>
    <message>
        <source>Выделить строки с именами не короче заданного</source>
        <translation>Select the rows whose names are at least the given length</translation>
    </message>
    <message>
        <source>Выделить по расширению</source>
        <translation>Select by Extension</translation>
    </message>
    <message>
        <source>Выделить строки с заданным расширением</source>
        <translation>Select the rows with the given extension</translation>
    </message>
    <message>
        <source>Выделить по маске</source>
        <translation>Select by Mask</translation>
    </message>
    <message>
        <source>Выделить строки, имена которых подходят под маску</source>
        <translation>Select the rows whose names match a mask</translation>
    </message>
    <message>
        <source>Переместить...</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Переместить выделенные строки вверх</source>
        <translation>Move the selected rows up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Переместить выделенные строки вниз</source>
        <translation>Move the selected rows down</translation>
    </message>
    <message>
        <source>Подсчитать выбранные и выделенные файлы</source>
        <translation>Count Marked and Selected Files</translation>
    </message>
    <message>
        <source>Показать число всех, отмеченных и выделенных строк</source>
        <translation>Show the number of all, marked and selected rows</translation>
    </message>
    <message>
        <source>Удалить выделенное</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>Убрать выделенные строки из таблицы (файлы на диске остаются)</source>
        <translation>Remove the selected rows from the table (the files on disk stay)</translation>
    </message>
    <message>
        <source>Маска:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>Количество знаков (равно или больше, чем)</source>
        <translation>Number of characters (equal to or more than)</translation>
    </message>
    <message>
        <source>Расширение (без точки):</source>
        <translation>Extension (without the dot):</translation>
    </message>
</context>
<context>
    <name>FilesTableModel</name>
    <message>
        <source>Не переименован</source>
        <translation>Not renamed</translation>
    </message>
    <message>
        <source>Переименован</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>Недопустимое имя</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Такое имя уже есть</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Слишком длинный путь</source>
        <translation>Path too long</translation>
    </message>
    <message>
        <source>Повторяющееся имя</source>
        <translation>Duplicate name</translation>
    </message>
    <message>
        <source>Новое имя проверено</source>
        <translation>New name validated</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Путь</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Новое имя</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Создан</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Изменен</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Расширение</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Цифры в имени</source>
        <translation>Digits in Name</translation>
    </message>
    <message>
        <source>Цифры в пути</source>
        <translation>Digits in Path</translation>
    </message>
    <message>
        <source>Длина имени</source>
        <translation>Name Length</translation>
    </message>
    <message>
        <source>Длина нового имени</source>
        <translation>New Name Length</translation>
    </message>
    <message>
        <source>Мета тэг</source>
        <translation>Meta Tag</translation>
    </message>
</context>
<context>
    <name>FilesTableView</name>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Мета тэг столбца</source>
        <translation>Meta tag of the column</translation>
    </message>
    <message>
        <source>Отменить сортировку</source>
        <translation>Unsort</translation>
    </message>
</context>
<context>
    <name>FolderTreeModel</name>
    <message>
        <source>Папки</source>
        <translation>Folders</translation>
    </message>
</context>
<context>
    <name>FrameParts</name>
    <message>
        <source>пропускать расширение</source>
        <translation>skip extension</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>HintTexts</name>
    <message>
        <source>Перетащите сюда свои файлы</source>
        <translation>Drop your files here</translation>
    </message>
    <message>
        <source>Нажмите, чтобы добавить правило</source>
        <translation>Click here to add a rule</translation>
    </message>
</context>
<context>
    <name>MetaTagButton</name>
    <message>
        <source>Вставить мета тэг (Ctrl+Ins)</source>
        <translation>Insert meta tag (Ctrl+Ins)</translation>
    </message>
</context>
<context>
    <name>NamedTextFiles</name>
    <message>
        <source>Неверное имя!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Файл с таким именем уже существует!<byte value="xd"/>Заменить его?</source>
        <translation>A file with this name already exists!<byte value="xd"/>Replace it?</translation>
    </message>
</context>
<context>
    <name>NamesText</name>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>возврат каретки пишется как \r</source>
        <translation>a carriage return is written as \r</translation>
    </message>
    <message>
        <source>неверная escape-последовательность &quot;%1&quot;</source>
        <translation>invalid escape sequence &quot;%1&quot;</translation>
    </message>
    <message>
        <source>нет номера и табуляции перед именем</source>
        <translation>no number and tab before the name</translation>
    </message>
    <message>
        <source>нет файла с номером %1</source>
        <translation>no file with number %1</translation>
    </message>
    <message>
        <source>номер %1 уже был в строке %2</source>
        <translation>number %1 was already on line %2</translation>
    </message>
</context>
<context>
    <name>OccurrenceOptions</name>
    <message>
        <source>Удалить совпадения:</source>
        <translation>Remove occurrences:</translation>
    </message>
    <message>
        <source>учитывать регистр</source>
        <translation>case sensitive</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>первое</source>
        <translation>first</translation>
    </message>
    <message>
        <source>последнее</source>
        <translation>last</translation>
    </message>
    <message>
        <source>Разделитель</source>
        <translation>Separator</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Автоподбор ширины колонок</source>
        <translation>Auto-Size Columns</translation>
    </message>
    <message>
        <source>Подогнать ширину колонок под их текст</source>
        <translation>Fit the column widths to their text</translation>
    </message>
    <message>
        <source>Подтвердить новые имена</source>
        <translation>Validate New Names</translation>
    </message>
    <message>
        <source>Проверить новые имена на ошибки</source>
        <translation>Check the new names for errors</translation>
    </message>
    <message>
        <source>Подсветить измененные имена</source>
        <translation>Highlight Changed Names</translation>
    </message>
    <message>
        <source>Показывать измененные новые имена красным</source>
        <translation>Show changed new names in red</translation>
    </message>
    <message>
        <source>Анализировать пробную строку</source>
        <translation>Analyze Sample Text</translation>
    </message>
    <message>
        <source>Применить правила к любой строке в анализаторе</source>
        <translation>Apply the rules to any text in the analyzer</translation>
    </message>
    <message>
        <source>Редактировать новые имена как текст</source>
        <translation>Edit New Names as Text</translation>
    </message>
    <message>
        <source>Изменить новые имена отмеченных файлов в текстовом редакторе, строка на файл</source>
        <translation>Edit the new names of the marked files in a text editor, one line per file</translation>
    </message>
    <message>
        <source>Экспорт списка файлов и путей для отмены</source>
        <translation>Export Files and Undo Paths</translation>
    </message>
    <message>
        <source>Записать пути файлов и пути, по которым их можно вернуть</source>
        <translation>Write the file paths and the paths they can be restored to</translation>
    </message>
    <message>
        <source>Экспорт списка файлов и новых имен</source>
        <translation>Export Files and New Names</translation>
    </message>
    <message>
        <source>Записать пути файлов и их новые имена</source>
        <translation>Write the file paths and their new names</translation>
    </message>
    <message>
        <source>Импорт списка файлов и новых имен</source>
        <translation>Import Files and New Names</translation>
    </message>
    <message>
        <source>Заменить список файлов записанным списком путей и новых имен</source>
        <translation>Replace the file list with a saved list of paths and new names</translation>
    </message>
    <message>
        <source>Импорт списка файлов из: *.m3u, *.pls, *.txt</source>
        <translation>Import Files from *.m3u, *.pls, *.txt</translation>
    </message>
    <message>
        <source>Добавить файлы из списков воспроизведения и текстовых списков</source>
        <translation>Add files from playlists and text lists</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1, строка %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>Строки длиннее %1 байт не могут быть путями и пропущены:<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Lines longer than %1 bytes cannot be paths and were skipped:<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Дополнительные опции</source>
        <translation>More options</translation>
    </message>
</context>
<context>
    <name>PassHistory</name>
    <message>
        <source>Отменено переименований: %1, файл(ов) возвращено: %2.</source>
        <translation>Renames undone: %1, files restored: %2.</translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) вернуть не удалось!</source>
        <translation>
            <numerusform><byte value="xd"/>%n file could not be restored!</numerusform>
            <numerusform><byte value="xd"/>%n files could not be restored!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) изменились после переименования и оставлены как есть:</source>
        <translation>
            <numerusform><byte value="xd"/>%n file changed after the rename and was left as it is:</numerusform>
            <numerusform><byte value="xd"/>%n files changed after the rename and were left as they are:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n файл(ов), %2</source>
        <translation>
            <numerusform>%1, %n file, %2</numerusform>
            <numerusform>%1, %n files, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PassJournal</name>
    <message>
        <source>Не удалось записать журнал переименования в папку &quot;%1&quot;. %2</source>
        <translation>Cannot write the rename journal in the folder &quot;%1&quot;. %2</translation>
    </message>
    <message numerus="yes">
        <source>Прерванное переименование завершено: %n файл(ов) перемещено.</source>
        <translation>
            <numerusform>The interrupted rename was finished: %n file moved.</numerusform>
            <numerusform>The interrupted rename was finished: %n files moved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Прерванное переименование отменено: %n файл(ов) возвращено.</source>
        <translation>
            <numerusform>The interrupted rename was undone: %n file restored.</numerusform>
            <numerusform>The interrupted rename was undone: %n files restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) переместить не удалось.</source>
        <translation>
            <numerusform><byte value="xd"/>%n file could not be moved.</numerusform>
            <numerusform><byte value="xd"/>%n files could not be moved.</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>Остались под временными именами:<byte value="xd"/></source>
        <translation><byte value="xd"/>Left under temporary names:<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PassRecovery</name>
    <message>
        <source>Прошлое переименование было прервано, и часть файлов ещё не на своих местах.<byte value="xd"/><byte value="xd"/>Да: завершить его.<byte value="xd"/>Нет: вернуть прежние имена.<byte value="xd"/>Отмена: решить при следующем запуске.</source>
        <translation>The last rename was interrupted, and some files are not in their places yet.<byte value="xd"/><byte value="xd"/>Yes: finish it.<byte value="xd"/>No: give back the previous names.<byte value="xd"/>Cancel: decide at the next start.</translation>
    </message>
</context>
<context>
    <name>PresetsMenu</name>
    <message>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Сохранить список правил как набор</source>
        <translation>Save the rule list as a preset</translation>
    </message>
    <message>
        <source>Управление...</source>
        <translation>Manage...</translation>
    </message>
    <message>
        <source>Загрузить, копировать, переименовать и удалить наборы</source>
        <translation>Load, copy, rename and delete presets</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Открыть папку наборов в файловом менеджере</source>
        <translation>Open the presets folder in the file manager</translation>
    </message>
    <message>
        <source>Импорт...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Скопировать файлы наборов в папку наборов</source>
        <translation>Copy preset files into the presets folder</translation>
    </message>
    <message>
        <source>Пересканировать</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Перечитать папку наборов</source>
        <translation>Read the presets folder again</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Предпросмотр был прерван из-за критической ошибки:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>The preview was stopped by a critical error:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Добавление файлов...</source>
        <translation>Adding files...</translation>
    </message>
    <message>
        <source>Предпросмотр...</source>
        <translation>Previewing...</translation>
    </message>
    <message>
        <source>Проверка новых имен...</source>
        <translation>Validating new names...</translation>
    </message>
    <message>
        <source>Переименование...</source>
        <translation>Renaming...</translation>
    </message>
    <message>
        <source>Отмена переименования...</source>
        <translation>Undoing rename...</translation>
    </message>
    <message>
        <source>Найдено: %L1</source>
        <translation>Found: %L1</translation>
    </message>
    <message>
        <source>Обработано %L1 из %L2</source>
        <translation>Processed %L1 of %L2</translation>
    </message>
    <message>
        <source>Прошло: %1:%2</source>
        <translation>Elapsed: %1:%2</translation>
    </message>
    <message>
        <source>Остановка...</source>
        <translation>Stopping...</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Подтвердите</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Прервать</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Пропустить</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>&amp;Все</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Н&amp;ет для всех</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Да для &amp;всех</source>
        <translation>Yes to &amp;All</translation>
    </message>
</context>
<context>
    <name>RenamePass</name>
    <message>
        <source>Исходное имя: %1<byte value="xd"/>Новое имя: %2<byte value="xd"/><byte value="xd"/>Новое имя уже используется другим файлом, удалить этот файл безвозвратно?</source>
        <translation>Original name: %1<byte value="xd"/>New name: %2<byte value="xd"/><byte value="xd"/>The new name is already used by another file. Delete that file for good?</translation>
    </message>
    <message numerus="yes">
        <source>Ничего не переименовано: найдено %n неверное(ных) имя(ени,ен).</source>
        <translation>
            <numerusform>Nothing was renamed: %n invalid name found.</numerusform>
            <numerusform>Nothing was renamed: %n invalid names found.</numerusform>
        </translation>
    </message>
    <message>
        <source>Нечего переименовывать!</source>
        <translation>There is nothing to rename!</translation>
    </message>
    <message>
        <source>Все новые имена пустые!<byte value="xd"/><byte value="xd"/>Подсказка: Измените правила и нажмите кнопку Предпросмотр.</source>
        <translation>All new names are empty!<byte value="xd"/><byte value="xd"/>Hint: change the rules and press Preview.</translation>
    </message>
    <message numerus="yes">
        <source>Переименование не удалось, и не все перемещения удалось отменить.<byte value="xd"/>%n файл(ов) переименовать не удалось!</source>
        <translation>
            <numerusform>The rename failed, and not every move could be undone.<byte value="xd"/>%n file could not be renamed!</numerusform>
            <numerusform>The rename failed, and not every move could be undone.<byte value="xd"/>%n files could not be renamed!</numerusform>
        </translation>
    </message>
    <message>
        <source>Переименование не удалось: все выполненные перемещения отменены, ничего не изменено.</source>
        <translation>The rename failed: every move made was undone, nothing was changed.</translation>
    </message>
    <message numerus="yes">
        <source>%n файл(ов) успешно переименован(о).</source>
        <translation>
            <numerusform>%n file renamed successfully.</numerusform>
            <numerusform>%n files renamed successfully.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) переименовать не удалось!</source>
        <translation>
            <numerusform><byte value="xd"/>%n file could not be renamed!</numerusform>
            <numerusform><byte value="xd"/>%n files could not be renamed!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) пропущен(о).</source>
        <translation>
            <numerusform><byte value="xd"/>%n file skipped.</numerusform>
            <numerusform><byte value="xd"/>%n files skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) не обработано: переименование остановлено.</source>
        <translation>
            <numerusform><byte value="xd"/>%n file not processed: the rename was stopped.</numerusform>
            <numerusform><byte value="xd"/>%n files not processed: the rename was stopped.</numerusform>
        </translation>
    </message>
    <message>
        <source>Нет действий для отмены!</source>
        <translation>There is nothing to undo!</translation>
    </message>
    <message numerus="yes">
        <source>Вы действительно хотите отменить оставшуюся операцию для %n файла(ов)?</source>
        <translation>
            <numerusform>Do you really want to undo the last rename for %n file?</numerusform>
            <numerusform>Do you really want to undo the last rename for %n files?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Результаты отмены:<byte value="xd"/><byte value="xd"/>%1 из %n файла(ов) успешно пересортированы!</source>
        <translation>
            <numerusform>Undo results:<byte value="xd"/><byte value="xd"/>%1 of %n file restored successfully!</numerusform>
            <numerusform>Undo results:<byte value="xd"/><byte value="xd"/>%1 of %n files restored successfully!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>%n файл(ов) не обработано: отмена остановлена.</source>
        <translation>
            <numerusform><byte value="xd"/>%n file not processed: the undo was stopped.</numerusform>
            <numerusform><byte value="xd"/>%n files not processed: the undo was stopped.</numerusform>
        </translation>
    </message>
    <message>
        <source>В этом сеансе отменять нечего.<byte value="xd"/>Отменить последнее переименование из истории?<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>There is nothing to undo in this session.<byte value="xd"/>Undo the last rename from the history?<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>RulesCommands</name>
    <message>
        <source>Добавить правило</source>
        <translation>Add Rule</translation>
    </message>
    <message>
        <source>Добавить новое правило</source>
        <translation>Add a new rule</translation>
    </message>
    <message>
        <source>Изменить правило</source>
        <translation>Edit Rule</translation>
    </message>
    <message>
        <source>Изменить выбранное правило</source>
        <translation>Edit the selected rule</translation>
    </message>
    <message>
        <source>Дублировать правило</source>
        <translation>Duplicate Rule</translation>
    </message>
    <message>
        <source>Добавить копию выбранного правила</source>
        <translation>Add a copy of the selected rule</translation>
    </message>
    <message>
        <source>Удалить правило</source>
        <translation>Remove Rule</translation>
    </message>
    <message>
        <source>Удалить выбранное правило</source>
        <translation>Remove the selected rule</translation>
    </message>
    <message>
        <source>Удалить все правила</source>
        <translation>Remove All Rules</translation>
    </message>
    <message>
        <source>Удалить все правила из списка</source>
        <translation>Remove all rules from the list</translation>
    </message>
    <message>
        <source>Переместить вверх</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Переместить выбранное правило вверх</source>
        <translation>Move the selected rule up</translation>
    </message>
    <message>
        <source>Переместить вниз</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Переместить выбранное правило вниз</source>
        <translation>Move the selected rule down</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Добавить новое правило (Ins)</source>
        <translation>Add a new rule (Ins)</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Удалить выбранное правило (Del)</source>
        <translation>Remove the selected rule (Del)</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Переместить выбранное правило вверх (Ctrl+Up)</source>
        <translation>Move the selected rule up (Ctrl+Up)</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Переместить выбранное правило вниз (Ctrl+Down)</source>
        <translation>Move the selected rule down (Ctrl+Down)</translation>
    </message>
</context>
<context>
    <name>RulesListModel</name>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Statement</translation>
    </message>
</context>
<context>
    <name>RulesListView</name>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
</context>
<context>
    <name>RuntimeLibrary</name>
    <message>
        <source>Не удаётся загрузить библиотеку %1: %2</source>
        <translation>The library %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>В библиотеке %1 нет функции %2: библиотека старше, чем нужно программе</source>
        <translation>The library %1 has no function %2: it is older than the program needs</translation>
    </message>
</context>
<context>
    <name>ScriptTrust</name>
    <message>
        <source>Разрешить</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Отключить скрипты</source>
        <translation>Disable Scripts</translation>
    </message>
    <message>
        <source>Набор правил открыт не из папки наборов:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/></source>
        <translation>This preset was not opened from the presets folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>В нём есть правила-скрипты. Скрипт может переименовывать, изменять и удалять файлы, запускать программы и загружать библиотеки. Разрешайте только скрипты, которым доверяете.<byte value="xd"/><byte value="xd"/>Разрешить эти скрипты?</source>
        <translation>It contains script rules. A script can rename, change and delete files, run programs and load libraries. Allow only scripts you trust.<byte value="xd"/><byte value="xd"/>Allow these scripts?</translation>
    </message>
    <message>
        <source>Правило %1: %2</source>
        <translation>Rule %1: %2</translation>
    </message>
    <message>
        <source>// Правило %1<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/></source>
        <translation>// Rule %1<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Показать скрипты</source>
        <translation>Show Scripts</translation>
    </message>
    <message>
        <source>Скрыть скрипты</source>
        <translation>Hide Scripts</translation>
    </message>
</context>
<context>
    <name>ScriptsFolder</name>
    <message>
        <source>Сохранить скрипт</source>
        <translation>Save Script</translation>
    </message>
    <message>
        <source>Введите имя скрипта:</source>
        <translation>Enter a name for the script:</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Открыть настройки программы</source>
        <translation>Open the program settings</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Педпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Переименование</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <source>Мета тэги</source>
        <translation>Meta Tags</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Открыть настройки на странице «%1»</source>
        <translation>Open the settings at the “%1” page</translation>
    </message>
</context>
<context>
    <name>SettingsPageGeneral</name>
    <message>
        <source>Запоминать позицию и размер главного окна</source>
        <translation>Remember the position and size of the main window</translation>
    </message>
    <message>
        <source>Запоминать настройки правил при выходе</source>
        <translation>Remember the rules when closing</translation>
    </message>
    <message>
        <source>При добавлении папок:</source>
        <translation>When adding folders:</translation>
    </message>
    <message>
        <source>Добавить файлы из папки</source>
        <translation>Add the files in the folder</translation>
    </message>
    <message>
        <source>Добавить файлы как папки</source>
        <translation>Add folders as files</translation>
    </message>
    <message>
        <source>Включать подкаталоги</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Включать скрытые файлы</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>Пропускать корневые каталоги</source>
        <translation>Skip the top folders</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The new language takes effect the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>SettingsPageMetaTags</name>
    <message>
        <source>НЕВЕРНЫЙ ФОРМАТ</source>
        <translation>INVALID FORMAT</translation>
    </message>
    <message>
        <source>Поддержка мета тэгов</source>
        <translation>Meta tag support</translation>
    </message>
    <message>
        <source>Внимание: при обработке большого количества файлов, для увеличения производительности, эту опцию лучше отключить.</source>
        <translation>Note: when working with many files, turn this option off for better performance.</translation>
    </message>
    <message>
        <source>Формат даты:</source>
        <translation>Date format:</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Предпросмотр:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Внимание: формат будет сохранен после подтверждения.</source>
        <translation>Note: the format is saved when you confirm.</translation>
    </message>
    <message>
        <source>Сдвиг часов камеры:</source>
        <translation>Camera clock shift:</translation>
    </message>
    <message>
        <source> дн.</source>
        <translation> d</translation>
    </message>
    <message>
        <source>дни</source>
        <translation>days</translation>
    </message>
    <message>
        <source> ч</source>
        <translation> h</translation>
    </message>
    <message>
        <source>часы</source>
        <translation>hours</translation>
    </message>
    <message>
        <source> мин</source>
        <translation> min</translation>
    </message>
    <message>
        <source>минуты</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Сдвиг прибавляется к датам, записанным камерой (EXIF и видео), но не к датам файлов.</source>
        <translation>The shift is added to dates recorded by the camera (EXIF and video), not to file dates.</translation>
    </message>
    <message>
        <source>Пример: %1 → %2</source>
        <translation>Example: %1 → %2</translation>
    </message>
</context>
<context>
    <name>SettingsPageMisc</name>
    <message>
        <source>Всегда наверху</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Связать с программой расширение набора правил *.mvp</source>
        <translation>Associate the preset extension *.mvp with the program</translation>
    </message>
    <message>
        <source>Добавить в контекстное меню папок </source>
        <translation>Add to the context menu of folders </translation>
    </message>
    <message>
        <source>Добавить в контекстное меню файлов (не рекомендую)</source>
        <translation>Add to the context menu of files (not recommended)</translation>
    </message>
    <message>
        <source>Изменить надпись &quot;Перетащите сюда свои файлы&quot;:</source>
        <translation>Change the text &quot;Drop your files here&quot;:</translation>
    </message>
    <message>
        <source>Изменить надпись &quot;Нажмите, чтобы добавить правило&quot;:</source>
        <translation>Change the text &quot;Click here to add a rule&quot;:</translation>
    </message>
</context>
<context>
    <name>SettingsPagePreview</name>
    <message>
        <source>Автоподбор ширины столбцов при изменениях</source>
        <translation>Auto-size columns on changes</translation>
    </message>
    <message>
        <source>Пересортировать список после добавления файлов</source>
        <translation>Sort the list again after adding files</translation>
    </message>
    <message>
        <source>Числа в именах по значению: 1, 2, 10 (при добавлении и сортировке)</source>
        <translation>Numbers in names by value: 1, 2, 10 (when adding and sorting)</translation>
    </message>
    <message>
        <source>Автообновление предпросмотра при изменении правил</source>
        <translation>Update the preview automatically when rules change</translation>
    </message>
    <message>
        <source>Автообновление предпросмотра при добавлении файлов</source>
        <translation>Update the preview automatically when files are added</translation>
    </message>
    <message>
        <source>Подтверждать новые имена при просмотре</source>
        <translation>Validate new names during preview</translation>
    </message>
    <message>
        <source>Обновлние предпросмотра в реальном времени</source>
        <translation>Update the preview in real time</translation>
    </message>
    <message>
        <source>Внимание: при обработке большого количества файлов, для увеличения производительности, эти опции лучше отключить.</source>
        <translation>Note: when working with many files, turn these options off for better performance.</translation>
    </message>
</context>
<context>
    <name>SettingsPageRename</name>
    <message>
        <source>Выводить сообщение об успешном переименовании</source>
        <translation>Show a message after a successful rename</translation>
    </message>
    <message>
        <source>Закрыть программу после переименования</source>
        <translation>Close the program after renaming</translation>
    </message>
    <message>
        <source>Очищать список правил после переименования</source>
        <translation>Clear the rule list after renaming</translation>
    </message>
    <message>
        <source>Очищать список файлов после переименования</source>
        <translation>Clear the file list after renaming</translation>
    </message>
    <message>
        <source>Упорядочивать переименование: цепочки, обмены и циклы имён</source>
        <translation>Order the rename: chains, swaps and cycles of names</translation>
    </message>
    <message>
        <source>Всё или ничего: при ошибке не переименовывать ни одного файла</source>
        <translation>All or nothing: on an error, rename no file at all</translation>
    </message>
    <message>
        <source>Перезаписывать файлы с новыми именами</source>
        <translation>Overwrite files that have the new names</translation>
    </message>
    <message>
        <source>Внимание: Перезаписанные файлы будут удалены безвозвратно (после подтверждения пользователем).</source>
        <translation>Note: overwritten files are deleted for good (after you confirm).</translation>
    </message>
</context>
<context>
    <name>ShellIntegration</name>
    <message>
        <source>Похоже Morvane запущен.<byte value="xd"/>Закройте программу, прежде чем продолжить...</source>
        <translation>Morvane seems to be running.<byte value="xd"/>Close the program before you continue...</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Автор : </source>
        <translation> Author: </translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Что нового?</source>
        <translation>What&apos;s new?</translation>
    </message>
</context>
<context>
    <name>TForm_AddRule</name>
    <message>
        <source>Добавить правило</source>
        <translation>Add Rule</translation>
    </message>
    <message>
        <source> Конфигурация: </source>
        <translation> Configuration: </translation>
    </message>
    <message>
        <source>Тип правила</source>
        <translation>Rule type</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Описание правила</source>
        <translation>Rule description</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Изменить правило</source>
        <translation>Edit Rule</translation>
    </message>
    <message>
        <source>Сохранить правило</source>
        <translation>Save Rule</translation>
    </message>
</context>
<context>
    <name>TForm_Analyze</name>
    <message>
        <source>Позиция курсора = %1</source>
        <translation>Cursor position = %1</translation>
    </message>
    <message>
        <source>Выделение начинается с = %1 позиции,  длина = %2</source>
        <translation>Selection starts at position %1, length = %2</translation>
    </message>
    <message>
        <source>Анализ строки...</source>
        <translation>Analyze Text...</translation>
    </message>
    <message>
        <source>Применить правила</source>
        <translation>Apply Rules</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Введите текст, который вы хотите проанализировать</source>
        <translation>Enter the text you want to analyze</translation>
    </message>
    <message>
        <source>Строка, после применения правил:</source>
        <translation>The text after applying the rules:</translation>
    </message>
</context>
<context>
    <name>TForm_Browse</name>
    <message>
        <source>Папок: %L1 проверено, %L2 выделено.</source>
        <translation>Folders: %L1 checked, %L2 selected.</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Папки</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Добавить файлы из папок</source>
        <translation>Add the files in the folders</translation>
    </message>
    <message>
        <source>Добавить папки как файлы</source>
        <translation>Add folders as files</translation>
    </message>
    <message>
        <source>Включить подкаталоги</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Включить скрытые файлы</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>Добавить папки</source>
        <translation>Add Folders</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Выберите папки для добавления:</source>
        <translation>Choose the folders to add:</translation>
    </message>
    <message>
        <source>Маска файлов:</source>
        <translation>File mask:</translation>
    </message>
    <message>
        <source>Открыть в Проводнике</source>
        <translation>Open in File Manager</translation>
    </message>
    <message>
        <source>Обновить дерево</source>
        <translation>Refresh Tree</translation>
    </message>
    <message>
        <source>Свернуть все</source>
        <translation>Collapse All</translation>
    </message>
    <message>
        <source>Перейти к папке</source>
        <translation>Go to Folder</translation>
    </message>
    <message>
        <source>Домашняя папка</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Введите полный путь к папке, которую вы хотите открыть:</source>
        <translation>Enter the full path of the folder you want to open:</translation>
    </message>
</context>
<context>
    <name>TForm_EditNames</name>
    <message>
        <source>Редактировать новые имена как текст</source>
        <translation>Edit New Names as Text</translation>
    </message>
    <message>
        <source>Строка на файл: номер файла, табуляция, новое имя. Удаленная строка оставляет имя файла как есть.</source>
        <translation>One line per file: file number, tab, new name. A deleted line leaves the file&apos;s name as it is.</translation>
    </message>
    <message>
        <source>Новые имена</source>
        <translation>New Names</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm_HelpString</name>
    <message>
        <source>Страница справки не найдена:</source>
        <translation>Help page not found:</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;/p&gt;&lt;p&gt;Переустановите программу или проверьте папку справки.&lt;/p&gt;</source>
        <translation>&lt;/p&gt;&lt;p&gt;Reinstall the program or check the help folder.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TForm_History</name>
    <message>
        <source>История переименований</source>
        <translation>Rename History</translation>
    </message>
    <message>
        <source>Переименования</source>
        <translation>Renames</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Сколько</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Отменить выбранное и более поздние</source>
        <translation>Undo Selected and Later</translation>
    </message>
    <message>
        <source>Вернуть прежние имена, начиная с самого нового переименования</source>
        <translation>Give back the previous names, starting from the newest rename</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Перетащите сюда свои файлы</source>
        <translation>Drop your files here</translation>
    </message>
    <message>
        <source>Нажмите, чтобы добавить правило</source>
        <translation>Click here to add a rule</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Наборы правил</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл(а,ов)</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln файл(а,ов) (%1)</source>
        <translation>
            <numerusform>%Ln file (%1)</numerusform>
            <numerusform>%Ln files (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Файл набора правил не найден:<byte value="xd"/>%1</source>
        <translation>Preset file not found:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Файл не является набором правил:<byte value="xd"/>%1</source>
        <translation>The file is not a preset:<byte value="xd"/>%1</translation>
    </message>
    <message numerus="yes">
        <source>Предпросмотр остановлен.<byte value="xd"/>Новые имена получили %L1 из %Ln файл(ов), у остальных остались прежние.</source>
        <translation>
            <numerusform>Preview stopped.<byte value="xd"/>New names were made for %L1 of %Ln file; the rest keep their old names.</numerusform>
            <numerusform>Preview stopped.<byte value="xd"/>New names were made for %L1 of %Ln files; the rest keep their old names.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm_MetaTags</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Документ</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Хэш</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Сигнатура файла</source>
        <translation>File signature</translation>
    </message>
    <message>
        <source>Мета тэги</source>
        <translation>Meta Tags</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Внимание:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Мета тэги нельзя использовать для переименования папок.</source>
        <translation>Meta tags cannot be used to rename folders.</translation>
    </message>
    <message>
        <source>Текст или имя другого мета тэга вместо пустого значения</source>
        <translation>Text or the name of another meta tag to use instead of an empty value</translation>
    </message>
    <message>
        <source>Если пусто:</source>
        <translation>If empty:</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Поддержка Мета тэгов отключена!<byte value="xd"/><byte value="xd"/>Включить ее?</source>
        <translation>Meta tag support is turned off!<byte value="xd"/><byte value="xd"/>Turn it on?</translation>
    </message>
</context>
<context>
    <name>TForm_PresetSave</name>
    <message>
        <source>Не удается сохранить набор правил &quot;%1&quot;!</source>
        <translation>Cannot save the preset &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Сохранить набор как...</source>
        <translation>Save Preset As...</translation>
    </message>
    <message>
        <source>Наборы правил</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Имя набора:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>Или записать поверх существующего набора:</source>
        <translation>Or overwrite an existing preset:</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>TForm_PresetsManager</name>
    <message>
        <source>Не удается скопировать набор правил &quot;%1&quot;!</source>
        <translation>Cannot copy the preset &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Не удается переименовать набор правил &quot;%1&quot;!</source>
        <translation>Cannot rename the preset &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Не удается удалить набор правил &quot;%1&quot;!</source>
        <translation>Cannot delete the preset &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Удалить набор правил &quot;%1&quot;?</source>
        <translation>Delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Вы собираетесь изменить файл набора правил вручную!<byte value="xd"/>Если вы не уверенны в том, что вы делаете - нажмите Отмена.<byte value="xd"/><byte value="xd"/>Продолжить?</source>
        <translation>You are about to edit a preset file by hand!<byte value="xd"/>If you are not sure what you are doing, press Cancel.<byte value="xd"/><byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>Управление наборами</source>
        <translation>Manage Presets</translation>
    </message>
    <message>
        <source>Presets Folder - папка, в которой хранятся все наборы.</source>
        <translation>Presets folder: the folder where all presets are kept.</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Наборы правил</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Переименовать набор правил</source>
        <translation>Rename Preset</translation>
    </message>
    <message>
        <source>Новое имя:</source>
        <translation>New name:</translation>
    </message>
</context>
<context>
    <name>TForm_Settings</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Переименование</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <source>Мета тэги</source>
        <translation>Meta Tags</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleCase</name>
    <message>
        <source>Каждое Слово С Заглавной</source>
        <translation>Capitalize Every Word</translation>
    </message>
    <message>
        <source>все в нижнем регистре</source>
        <translation>all lower case</translation>
    </message>
    <message>
        <source>ВСЕ В ВЕРХНЕМ РЕГИСТРЕ</source>
        <translation>ALL UPPER CASE</translation>
    </message>
    <message>
        <source>иНВЕРТИРОВАТЬ рЕГИСТР</source>
        <translation>iNVERT cASE</translation>
    </message>
    <message>
        <source>Первая буква заглавная</source>
        <translation>First letter capital</translation>
    </message>
    <message>
        <source>расширение в нижнем регистре</source>
        <translation>extension in lower case</translation>
    </message>
    <message>
        <source>регистр для фрагментов:</source>
        <translation>case for fragments:</translation>
    </message>
    <message>
        <source>Подсказка: регистр фрагментов отделенных пробелами будет изменен в сответствии с введенным выше шаблоном, например: CD DVD DJ</source>
        <translation>Hint: fragments separated by spaces get the case of the pattern typed above, for example: CD DVD DJ</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleCleanUp</name>
    <message>
        <source>. (точка)</source>
        <translation>. (dot)</translation>
    </message>
    <message>
        <source>, (запятая)</source>
        <translation>, (comma)</translation>
    </message>
    <message>
        <source>пропускать ряды чисел, например версию 1.2.3</source>
        <translation>skip number sequences such as version 1.2.3</translation>
    </message>
    <message>
        <source>удалять лишние пробелы</source>
        <translation>remove extra spaces</translation>
    </message>
    <message>
        <source>Удалить содержимое скобок:</source>
        <translation>Remove the contents of brackets:</translation>
    </message>
    <message>
        <source>Заменить пробелами следующие символы:</source>
        <translation>Replace these characters with spaces:</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleDelete</name>
    <message>
        <source>справа-налево</source>
        <translation>right to left</translation>
    </message>
    <message>
        <source> Начиная с </source>
        <translation> From </translation>
    </message>
    <message>
        <source>позиция:</source>
        <translation>position:</translation>
    </message>
    <message>
        <source>разделитель:</source>
        <translation>delimiter:</translation>
    </message>
    <message>
        <source> До </source>
        <translation> Until </translation>
    </message>
    <message>
        <source>кол-во:</source>
        <translation>count:</translation>
    </message>
    <message>
        <source>до конца</source>
        <translation>until the end</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleExtension</name>
    <message>
        <source>добавить к исходному имени</source>
        <translation>append to the original name</translation>
    </message>
    <message>
        <source>Новое расширение (без точки):</source>
        <translation>New extension (without the dot):</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleInsert</name>
    <message>
        <source>Вставить мета тэг</source>
        <translation>Insert Meta Tag</translation>
    </message>
    <message>
        <source>Что:</source>
        <translation>What:</translation>
    </message>
    <message>
        <source>префикс</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>суффикс</source>
        <translation>suffix</translation>
    </message>
    <message>
        <source>позиция:</source>
        <translation>position:</translation>
    </message>
    <message>
        <source>после:</source>
        <translation>after:</translation>
    </message>
    <message>
        <source>перед:</source>
        <translation>before:</translation>
    </message>
    <message>
        <source>Куда:</source>
        <translation>Where:</translation>
    </message>
</context>
<context>
    <name>TFrame_RulePascalScript</name>
    <message>
        <source>Выбрать скрипт...</source>
        <translation>Open Script...</translation>
    </message>
    <message>
        <source>Сохранить скрипт...</source>
        <translation>Save Script...</translation>
    </message>
    <message>
        <source>Скрипт</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Попробовать скомпилироваь</source>
        <translation>Try to Compile</translation>
    </message>
    <message>
        <source>Скрипты</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Успешно выполнено</source>
        <translation>Completed successfully</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleRegEx</name>
    <message>
        <source>Выражение:</source>
        <translation>Expression:</translation>
    </message>
    <message>
        <source>Заменить:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>учитывать регистр</source>
        <translation>case sensitive</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleRemove</name>
    <message>
        <source>Что:</source>
        <translation>What:</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleReplace</name>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Заменить:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Вставить мета тэг</source>
        <translation>Insert Meta Tag</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleSerialize</name>
    <message>
        <source>Последовательная</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>Начать с:</source>
        <translation>Start at:</translation>
    </message>
    <message>
        <source>Шаг:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>сбросить при смене папки</source>
        <translation>reset when the folder changes</translation>
    </message>
    <message>
        <source>Случайная</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Длина:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>желательно уникальные</source>
        <translation>unique if possible</translation>
    </message>
    <message>
        <source>префикс</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>суффикс</source>
        <translation>suffix</translation>
    </message>
    <message>
        <source>позиция:</source>
        <translation>position:</translation>
    </message>
    <message>
        <source>Кол-во знаков:</source>
        <translation>Pad to length:</translation>
    </message>
    <message>
        <source>Куда:</source>
        <translation>Where:</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleStrip</name>
    <message>
        <source>Цифры:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>Символы:</source>
        <translation>Symbols:</translation>
    </message>
    <message>
        <source>Скобки:</source>
        <translation>Brackets:</translation>
    </message>
    <message>
        <source>Указанное:</source>
        <translation>User-defined:</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleTranslit</name>
    <message>
        <source>Выбрать правило транслита...</source>
        <translation>Open Transliteration...</translation>
    </message>
    <message>
        <source>Сохранить правило транслита...</source>
        <translation>Save Transliteration...</translation>
    </message>
    <message>
        <source>Правила транслита:</source>
        <translation>Transliteration rules:</translation>
    </message>
    <message>
        <source>Правила транслитерации</source>
        <translation>Transliteration rules</translation>
    </message>
    <message>
        <source>вперед</source>
        <translation>forward</translation>
    </message>
    <message>
        <source>назад</source>
        <translation>backward</translation>
    </message>
    <message>
        <source>Правила траслитерации - это набор пар букв отделенных знаком равенства; они применяются для передачи не английских букв буквами английского алфавита.</source>
        <translation>Transliteration rules are pairs of letters separated by an equals sign; they write non-English letters with letters of the English alphabet.</translation>
    </message>
    <message>
        <source>Направление:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Подсказка:</source>
        <translation>Hint:</translation>
    </message>
</context>
<context>
    <name>TFrame_RuleUserInput</name>
    <message>
        <source>сохранить исходное расширение</source>
        <translation>keep the original extension</translation>
    </message>
    <message>
        <source>Введите новые имена файлов:</source>
        <translation>Enter the new file names:</translation>
    </message>
    <message>
        <source>Загрузить из текстового файла</source>
        <translation>Load from Text File</translation>
    </message>
    <message>
        <source>Вставить из Буфера обмена</source>
        <translation>Paste from Clipboard</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>TranslitAlphabets</name>
    <message>
        <source>Сохранить правило транслита</source>
        <translation>Save Transliteration</translation>
    </message>
    <message>
        <source>Введите имя правила транслита:</source>
        <translation>Enter a name for the transliteration:</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message numerus="yes">
        <source>Внимание, найдено %n неверное(ных) имя(ени,ен)!</source>
        <translation>
            <numerusform>Warning: %n invalid name found!</numerusform>
            <numerusform>Warning: %n invalid names found!</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 дублируются в списке.</source>
        <translation><byte value="xd"/>Duplicated in the list: %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 уже существуют.</source>
        <translation><byte value="xd"/>Already existing: %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 превышают лимит длины пути.</source>
        <translation><byte value="xd"/>Over the path length limit: %1.</translation>
    </message>
    <message numerus="yes">
        <source>В списке %n файл(а,ов),<byte value="xd"/>вы действительно хотите подтвердить их?<byte value="xd"/><byte value="xd"/>Это может занять несколько минут...</source>
        <translation>
            <numerusform>There is %n file in the list.<byte value="xd"/>Do you really want to validate it?<byte value="xd"/><byte value="xd"/>This may take a few minutes...</numerusform>
            <numerusform>There are %n files in the list.<byte value="xd"/>Do you really want to validate them?<byte value="xd"/><byte value="xd"/>This may take a few minutes...</numerusform>
        </translation>
    </message>
    <message>
        <source>Успешно подтверждены!</source>
        <translation>All new names are valid!</translation>
    </message>
</context>
</TS>

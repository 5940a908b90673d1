<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CliText</name>
    <message>
        <source>cannot write the names for the editor: %1</source>
        <translation>не удалось записать имена для редактора: %1</translation>
    </message>
    <message>
        <source>cannot read the names back from the editor: %1</source>
        <translation>не удалось прочитать имена из редактора: %1</translation>
    </message>
    <message>
        <source>a meta tag value held &quot;/&quot;, which never names a folder</source>
        <translation>значение мета тэга содержит &quot;/&quot;, а оно никогда не означает папку</translation>
    </message>
    <message>
        <source>the new name is invalid: it holds a character, a final dot or blank or a folder mark that this file system or others refuse</source>
        <translation>новое имя недопустимо: в нём есть символ, точка или пробел в конце либо знак папки, которые не принимает эта или другая файловая система</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>не удалось переименовать &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>неизвестный ключ --%1</translation>
    </message>
    <message>
        <source>option --%1 is ambiguous: %2</source>
        <translation>ключ --%1 неоднозначен: %2</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>ключ --%1 не принимает значения</translation>
    </message>
    <message>
        <source>option --%1 needs a value</source>
        <translation>ключу --%1 нужно значение</translation>
    </message>
    <message>
        <source>--clock-shift takes days, hours and minutes, such as -1h30m or +2d</source>
        <translation>--clock-shift принимает дни, часы и минуты, например -1h30m или +2d</translation>
    </message>
    <message>
        <source>--recover takes finish or rollback</source>
        <translation>--recover принимает finish или rollback</translation>
    </message>
    <message>
        <source>--undo-history takes a pass number (1 for the newest)</source>
        <translation>--undo-history принимает номер переименования (1 — самое новое)</translation>
    </message>
    <message>
        <source>no texts given</source>
        <translation>не задано ни одного текста</translation>
    </message>
    <message>
        <source>no paths given</source>
        <translation>не задано ни одного пути</translation>
    </message>
    <message>
        <source>--import takes no paths</source>
        <translation>--import не принимает путей</translation>
    </message>
    <message>
        <source>--undo-list needs --rename</source>
        <translation>--undo-list требует --rename</translation>
    </message>
    <message>
        <source>the current folder cannot be read (%1), so &quot;%2&quot; names no place: give it as an absolute path</source>
        <translation>текущую папку не удалось прочитать (%1), поэтому &quot;%2&quot; ничего не обозначает: укажите абсолютный путь</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot; does not exist</source>
        <translation>списка &quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot;</source>
        <translation>список &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot; is none of .m3u, .pls or .txt</source>
        <translation>список &quot;%1&quot; не является файлом .m3u, .pls или .txt</translation>
    </message>
    <message>
        <source>warning: line %1 of the list &quot;%2&quot; is %3 bytes or longer, too long for a path, and is left out: %4</source>
        <translation>предупреждение: строка %1 списка &quot;%2&quot; длиной %3 байт или больше, слишком длинная для пути, и пропущена: %4</translation>
    </message>
    <message>
        <source>standard input (&quot;-&quot;) is given more than once</source>
        <translation>стандартный ввод (&quot;-&quot;) указан больше одного раза</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte: give -0 (--null) for NUL-separated paths</source>
        <translation>%1 содержит байт NUL: для путей, разделённых NUL, укажите -0 (--null)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>adding</source>
        <translation>добавление</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>предпросмотр</translation>
    </message>
    <message>
        <source>validation</source>
        <translation>проверка</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>переименование</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1: %2 из %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; does not exist</source>
        <translation>%1 &quot;%2&quot; не существует</translation>
    </message>
    <message>
        <source>warning: %1 &quot;%2&quot; names the unknown rule type &quot;%3&quot;, which is left out</source>
        <translation>предупреждение: %1 &quot;%2&quot; называет неизвестный тип правила &quot;%3&quot;, он пропущен</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds no rule that can be read</source>
        <translation>%1 &quot;%2&quot; не содержит ни одного правила, которое можно прочитать</translation>
    </message>
    <message>
        <source>cannot read the Config of &quot;%1&quot;</source>
        <translation>не удалось прочитать Config в &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the preset</source>
        <translation>пресет</translation>
    </message>
    <message>
        <source>the rules file</source>
        <translation>файл правил</translation>
    </message>
    <message>
        <source>the list &quot;%1&quot; holds no line with a path and a new name</source>
        <translation>в списке &quot;%1&quot; нет ни одной строки с путём и новым именем</translation>
    </message>
    <message>
        <source>renaming &quot;%1&quot; would move the undo list &quot;%2&quot; or take its place</source>
        <translation>переименование &quot;%1&quot; переместило бы список отмены &quot;%2&quot; или заняло бы его место</translation>
    </message>
    <message>
        <source>the undo list &quot;%1&quot; is no longer the file this run wrote (something replaced or moved it meanwhile) and is left as it is; the lines below say what was renamed</source>
        <translation>список отмены &quot;%1&quot; уже не тот файл, который записал этот запуск (его тем временем заменили или переместили), и оставлен как есть; что переименовано, сказано в строках ниже</translation>
    </message>
    <message>
        <source>cannot write what was renamed to the undo list &quot;%1&quot; (%2); it still lists every planned rename, the ones that failed too</source>
        <translation>не удалось записать в список отмены &quot;%1&quot;, что переименовано (%2); в нём по-прежнему все запланированные переименования, в том числе неудавшиеся</translation>
    </message>
    <message>
        <source>every new name is empty: nothing renamed</source>
        <translation>все новые имена пусты: ничего не переименовано</translation>
    </message>
    <message>
        <source>stopped by SIG%1: %2 renamed, %3 not reached</source>
        <translation>остановлено сигналом SIG%1: переименовано %2, не дошла очередь до %3</translation>
    </message>
    <message>
        <source>the edited names: %1
nothing renamed</source>
        <translation>отредактированные имена: %1
ничего не переименовано</translation>
    </message>
    <message>
        <source>the editor failed; nothing renamed</source>
        <translation>редактор завершился с ошибкой; ничего не переименовано</translation>
    </message>
    <message>
        <source>the editor failed</source>
        <translation>редактор завершился с ошибкой</translation>
    </message>
    <message>
        <source>the names were left as they were; nothing renamed</source>
        <translation>имена не изменены; ничего не переименовано</translation>
    </message>
    <message>
        <source>an interrupted rename pass is pending (its journal is in &quot;%1&quot;); nothing renamed. Finish it with --recover finish or take it back with --recover rollback</source>
        <translation>есть прерванное переименование (его журнал в &quot;%1&quot;); ничего не переименовано. Завершите его ключом --recover finish или отмените ключом --recover rollback</translation>
    </message>
    <message>
        <source>standard output could not be written (%1); the renames went on</source>
        <translation>не удалось записать в стандартный вывод (%1); переименование продолжилось</translation>
    </message>
    <message>
        <source>standard output could not be written (%1)</source>
        <translation>не удалось записать в стандартный вывод (%1)</translation>
    </message>
    <message>
        <source>Try morvane-cli --help.</source>
        <translation>Справка: morvane-cli --help.</translation>
    </message>
    <message>
        <source>nothing renamed</source>
        <translation>ничего не переименовано</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Settings file: %1 (%2)
Folder options of this run (the file&apos;s, with the options given):
  files from folders: %3, subfolders: %4, hidden: %5,
  folders as files: %6, skip root: %7
</source>
        <translation>Файл настроек: %1 (%2)
Параметры папок в этом запуске (из файла, с учётом заданных ключей):
  файлы из папок: %3, подпапки: %4, скрытые: %5,
  папки как файлы: %6, без корневой: %7
</translation>
    </message>
    <message>
        <source>read, never written</source>
        <translation>читается, никогда не записывается</translation>
    </message>
    <message>
        <source>absent: the defaults apply</source>
        <translation>отсутствует: действуют значения по умолчанию</translation>
    </message>
</context>
</TS>

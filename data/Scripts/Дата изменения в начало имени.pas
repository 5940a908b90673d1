// Ставит перед именем дату последнего изменения файла: 2026-03-07 имя.txt
// В окне анализа строки файла нет, и имя остаётся как есть.
begin
  if WideFileExists(FilePath) then
    FileName := FormatDateTime('yyyy-mm-dd', FileTimeModified(FilePath)) + ' ' + FileName;
end.

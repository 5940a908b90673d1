// Ставит перед именем номер файла в списке: 001 - , 002 - , ...
// Переменная Number сохраняется от файла к файлу в пределах одного предпросмотра.
var
  Number: Integer;
  Digits: WideString;
begin
  Number := Number + 1;
  Digits := IntToStr(Number);
  while WideLength(Digits) < 3 do
    Digits := '0' + Digits;
  FileName := Digits + ' - ' + FileName;
end.

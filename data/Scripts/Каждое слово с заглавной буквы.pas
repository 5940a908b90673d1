// Каждое слово имени (без расширения) начинается с заглавной буквы, остальные буквы строчные.
var
  Base, Ext: WideString;
  I: Integer;
  StartOfWord: Boolean;
begin
  Ext := WideExtractFileExt(FileName);
  Base := WideLowerCase(WideCopy(FileName, 1, WideLength(FileName) - WideLength(Ext)));
  StartOfWord := True;
  for I := 1 to WideLength(Base) do
  begin
    if StartOfWord and IsWideCharAlpha(WideGetChar(Base, I)) then
    begin
      Base := WideCopy(Base, 1, I - 1) + WideUpperCase(WideCopy(Base, I, 1)) + WideCopy(Base, I + 1, WideLength(Base));
      StartOfWord := False;
    end
    else if not IsWideCharAlphaNumeric(WideGetChar(Base, I)) then
      StartOfWord := True
    else
      StartOfWord := False;
  end;
  FileName := Base + Ext;
end.

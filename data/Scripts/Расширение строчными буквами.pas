// Переводит расширение в нижний регистр: ФОТО.JPG -> ФОТО.jpg
var
  Ext: WideString;
begin
  Ext := WideExtractFileExt(FileName);
  FileName := WideCopy(FileName, 1, WideLength(FileName) - WideLength(Ext)) + WideLowerCase(Ext);
end.

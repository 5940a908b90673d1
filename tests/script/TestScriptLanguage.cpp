// Small scripts, one or more per feature of the language. Each expected output was checked
// against an independent Pascal compiler in Delphi mode.
#include "support/ScriptRunner.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestScriptLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scripts_data();
    void scripts();
    void dialect_data();
    void dialect();
};

void TestScriptLanguage::scripts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("string literals and concatenation") << uR"(var S: string; W: WideString;
begin
  S := 'it''s' + ' ' + 'A'#66'C';
  Print(S);
  Print(IntToStr(Length('A'#13#10'B')));
  W := #$0416 + 'x';
  Print(W);
  Print(IntToStr(Length(W)));
  Print('a' + 'b');
  S := '';
  Print(IntToStr(Length(S)));
end.)"_s << uR"(it's ABC
4
Жx
2
ab
0)"_s;
    QTest::newRow("integer division, modulo and wrapping")
        << uR"(var I: Integer; B: Byte; C: Cardinal; L: Int64; W: Word; SI: ShortInt;
begin
  Print(IntToStr(-7 div 2) + ' ' + IntToStr(-7 mod 2) + ' ' + IntToStr(7 mod -2));
  I := 2147483647; I := I + 1; Print(IntToStr(I));
  B := 255; B := B + 1; Print(IntToStr(B));
  C := 0; C := C - 1; Print(IntToStr(C));
  L := 2147483647; L := L + 1; Print(IntToStr(L));
  W := 65535; Inc(W); Print(IntToStr(W));
  SI := 127; Inc(SI); Print(IntToStr(SI));
  Print(IntToStr(1 shl 10) + ' ' + IntToStr(1024 shr 3) + ' ' + IntToStr($FF and $0F) + ' ' + IntToStr(5 or 2) + ' ' + IntToStr(6 xor 3));
  Print(IntToStr(not 0) + ' ' + IntToStr(-(-5)));
  Print(IntToStr($7FFFFFFFFFFFFFFF));
end.)"_s << uR"(-3 -1 1
-2147483648
0
4294967295
2147483648
0
-128
1024 128 15 7 5
-1 5
9223372036854775807)"_s;
    QTest::newRow("real arithmetic and rounding") << uR"(var D: Double; E: Extended;
begin
  D := 7 / 2;
  Print(FloatToStr(D));
  Print(IntToStr(Round(2.5)) + ' ' + IntToStr(Round(3.5)) + ' ' + IntToStr(Round(-2.5)) + ' ' + IntToStr(Round(2.6)));
  Print(IntToStr(Trunc(-2.7)) + ' ' + FloatToStr(Int(-2.7)) + ' ' + FloatToStr(Frac(2.25)));
  E := 1.5e3;
  Print(FloatToStr(E) + ' ' + FloatToStr(Sqrt(16)) + ' ' + FloatToStr(Abs(-2.5)) + ' ' + FloatToStr(Sqr(1.5)));
  Print(FloatToStr(1 + 0.5) + ' ' + FloatToStr(10 / 4));
  Print(FloatToStr(0.1) + ' ' + FloatToStr(1/3) + ' ' + FloatToStr(1e20) + ' ' + FloatToStr(-1.25));
end.)"_s << uR"(3.5
2 4 -2 3
-2 -2 0.25
1500 4 2.5 2.25
1.5 2.5
0.1 0.333333333333333 1E20 -1.25)"_s;
    QTest::newRow("short-circuit and/or") << uR"(var S: string; I: Integer; N: Integer;
function Touch: Boolean; begin N := N + 1; Result := True; end;
begin
  S := 'abx'; I := 4;
  if (I <= Length(S)) and (S[I] = 'x') then Print('no') else Print('safe');
  I := 3;
  if (I <= Length(S)) and (S[I] = 'x') then Print('found');
  if True or Touch then Print(IntToStr(N));
  if False and Touch then Print('never');
  if Touch and Touch then Print(IntToStr(N));
  Print(IntToStr(Ord(True xor True)) + IntToStr(Ord(not False)));
end.)"_s << uR"(safe
found
0
2
01)"_s;
    QTest::newRow("if and case") << uR"(var I: Integer; C: Char;
begin
  for I := 0 to 7 do
    case I of
      0: Print('zero');
      1, 2: Print('one or two');
      3..5: Print('three to five');
    else
      Print('other ' + IntToStr(I));
    end;
  C := 'q';
  case C of
    'a'..'m': Print('first half');
    'n'..'z': Print('second half');
  end;
  if I > 5 then if I > 10 then Print('big') else Print('medium');
end.)"_s << uR"(zero
one or two
one or two
three to five
three to five
three to five
other 6
other 7
second half
medium)"_s;
    QTest::newRow("loops with break and continue") << uR"(var I, J, Sum: Integer; S: string;
begin
  S := '';
  for I := 5 downto 1 do S := S + IntToStr(I);
  Print(S);
  Sum := 0;
  for I := 1 to 10 do begin
    if I mod 2 = 0 then Continue;
    if I > 7 then Break;
    Sum := Sum + I;
  end;
  Print(IntToStr(Sum));
  I := 0;
  while I < 100 do begin Inc(I, 7); if I > 30 then Break; end;
  Print(IntToStr(I));
  I := 0;
  repeat Inc(I); until I >= 3;
  Print(IntToStr(I));
  S := '';
  for I := 1 to 3 do
    for J := 1 to 3 do begin
      if J = 2 then Break;
      S := S + IntToStr(I) + IntToStr(J) + ' ';
    end;
  Print(S);
  for I := 3 to 1 do Print('never');
end.)"_s << uR"(54321
16
35
3
11 21 31 )"_s;
    QTest::newRow("routines and parameters") << uR"(var G: Integer; S: string;
procedure Swap(var A, B: Integer); var T: Integer; begin T := A; A := B; B := T; end;
function Fact(N: Integer): Int64; begin if N <= 1 then Result := 1 else Result := N * Fact(N - 1); end;
function Twice(const S: string): string; begin Twice := S + S; end;
procedure GetPair(out A: Integer; out B: string); begin A := 42; B := 'pair'; end;
type TInts = array of Integer; TNamed = record N: Integer; S: string; A: TInts; end;
procedure Refill(out X: string; out R: TNamed; out D: TInts);
begin X := X + 'x'; R.S := R.S + 's'; R.N := R.N + 1; Print(IntToStr(Length(R.A)) + IntToStr(Length(D)) + X + R.S + IntToStr(R.N)); end;
var NR: TNamed; ND: TInts;
function Sum(const A: array of Integer): Integer; var I: Integer;
begin Result := 0; for I := Low(A) to High(A) do Result := Result + A[I]; end;
function IsOdd(N: Integer): Boolean; forward;
function IsEven(N: Integer): Boolean; begin if N = 0 then Result := True else Result := IsOdd(N - 1); end;
function IsOdd(N: Integer): Boolean; begin if N = 0 then Result := False else Result := IsEven(N - 1); end;
procedure Early(var X: Integer); begin X := 1; Exit; X := 2; end;
var X, Y: Integer;
begin
  X := 1; Y := 2; Swap(X, Y); Print(IntToStr(X) + IntToStr(Y));
  Print(IntToStr(Fact(20)));
  Print(Twice('ab'));
  GetPair(G, S); Print(IntToStr(G) + S);
  Print(IntToStr(Sum([1, 2, 3, 4])));
  if IsEven(10) and IsOdd(7) then Print('parity');
  Early(X); Print(IntToStr(X));
  S := 'abc'; NR.N := 5; NR.S := 't'; SetLength(NR.A, 2); SetLength(ND, 3); Refill(S, NR, ND);
end.)"_s << uR"(21
2432902008176640000
abab
42pair
10
parity
1
00xs6)"_s;
    QTest::newRow("records and arrays") << uR"(type
  TPoint = record X, Y: Integer; Name: string; end;
  TGrid = array[1..2, 1..3] of Integer;
var P, Q: TPoint; G: TGrid; D, E: array of Integer; I, J: Integer; A: TStringsArray; L: array['a'..'c'] of Integer;
begin
  P.X := 1; P.Y := 2; P.Name := 'p';
  Q := P; Q.X := 10;
  Print(IntToStr(P.X) + ' ' + IntToStr(Q.X) + ' ' + Q.Name);
  for I := 1 to 2 do for J := 1 to 3 do G[I, J] := I * 10 + J;
  Print(IntToStr(G[2, 3]) + ' ' + IntToStr(G[1][2]));
  SetLength(D, 3); D[0] := 5; D[2] := 7;
  E := D; E[1] := 6;
  Print(IntToStr(D[1]) + ' ' + IntToStr(Length(D)) + ' ' + IntToStr(High(D)));
  SetLength(A, 2); A[0] := 'x'; A[1] := 'y';
  Print(A[0] + A[1] + IntToStr(Length(A)));
  L['b'] := 4; Print(IntToStr(L['b']) + Low(L) + High(L));
  SetLength(D, 0); Print(IntToStr(Length(D)));
end.)"_s << uR"(1 10 p
23 12
6 3 2
xy2
4ac
0)"_s;
    QTest::newRow("sets and enumerations") << uR"(type TColor = (Red, Green, Blue);
var S: set of Char; C: Char; T: string; Colors: set of TColor; K: TColor;
begin
  S := ['0'..'9', '_'];
  T := '';
  for C := 'a' to 'c' do if not (C in S) then T := T + C;
  if '5' in S then T := T + '5';
  Print(T);
  Include(S, 'a'); Exclude(S, '0');
  if ('a' in S) and not ('0' in S) then Print('changed');
  Colors := [Red, Blue];
  for K := Low(TColor) to High(TColor) do if K in Colors then Print(IntToStr(Ord(K)));
  Print(IntToStr(Ord(Succ(Red))) + IntToStr(Ord(Pred(Blue))));
  if [Red] + [Green] = [Red, Green] then Print('union');
  if ([Red, Green] * [Green, Blue] = [Green]) and ([Red, Green] - [Red] = [Green]) then Print('ops');
  if [Red] <= [Red, Blue] then Print('subset');
end.)"_s << uR"(abc5
changed
0
2
11
union
ops
subset)"_s;
    QTest::newRow("exceptions") << uR"(var I, Z: Integer;
procedure Risky; begin RaiseException(erCustomError, 'custom failure'); end;
begin
  try
    Risky;
    Print('not here');
  except
    Print('caught: ' + GetExceptionMessage);
  end;
  try
    try
      Z := 0;
      I := 10 div Z;
    finally
      Print('finally runs');
    end;
  except
    Print('division caught');
  end;
  try
    Print('body');
  finally
    Print('cleanup');
  end;
  for I := 1 to 3 do
    try
      if I = 2 then Break;
    finally
      Print('leaving ' + IntToStr(I));
    end;
end.)"_s << uR"(caught: custom failure
finally runs
division caught
body
cleanup
leaving 1
leaving 2)"_s;
    QTest::newRow("string routines") << uR"(var S: string; W: WideString;
begin
  S := 'Hello World';
  Print(Copy(S, 7, 5) + '|' + Copy(S, 0, 2) + '|' + Copy(S, 10, 100) + '|' + Copy(S, 20, 2) + '|');
  Print(IntToStr(Pos('o', S)) + ' ' + IntToStr(Pos('xyz', S)) + ' ' + IntToStr(Pos('', S)));
  Delete(S, 6, 6); Print(S + '|');
  Insert(', dear', S, 6); Print(S);
  Insert('>', S, 0); Print(S);
  SetLength(S, 3); Print(S);
  Print('[' + Trim('  a b  ') + '][' + TrimLeft('  a ') + '][' + TrimRight(' a  ') + ']');
  Print(UpperCase('abc-xyz') + LowerCase('ABC') + StringOfChar('*', 3));
  Print(AnsiUpperCase('abc') + AnsiLowerCase('XyZ'));
  Print(IntToHex(255, 4) + ' ' + IntToHex(-1, 8) + ' ' + IntToStr(StrToIntDef('12x', -1)) + ' ' + IntToStr(StrToInt(' 42'))
    + ' ' + IntToStr(StrToIntDef('5 ', 9)) + IntToStr(StrToIntDef(#9'5', 9)) + IntToStr(StrToIntDef(#10'5', 9)) + ' ' + IntToStr(StrToInt('$1F')));
  if SameText('ABC', 'abc') and not SameStr('ABC', 'abc') then Print('same');
  Print(IntToStr(CompareText('abc', 'ABD')) + ' ' + IntToStr(CompareStr('a', 'c')) + ' ' + IntToStr(CompareStr('b', 'a')));
  Print(IntToStr(StrToInt64('-9000000000')) + ' ' + FloatToStr(StrToFloat('2.5')));
end.)"_s << uR"(World|He|ld||
5 0 0
Hello|
Hello, dear
>Hello, dear
>He
[a b][a ][ a]
ABC-XYZabc***
ABCxyz
00FF FFFFFFFF -1 42 959 31
same
-1 -2 1
-9000000000 2.5)"_s;
    QTest::newRow("padding, character access and variant types")
        << uR"(var S: string; W: WideString; V: Variant;
begin
  Print('[' + PadL('ab', 5) + '][' + PadR('ab', 4) + '][' + PadZ('7', 3) + '][' + PadL('abcdef', 3) + ']');
  W := 'ёж';
  Print(PadZ(W, 4) + ' ' + Replicate('-', 3) + StringOfChar('=', 2));
  S := 'abc';
  StrSet('X', 2, S);
  Print(S + ' ' + StrGet(S, 3) + ' ' + WStrGet(W, 2));
  WStrSet('Ж', 2, W);
  Print(W);
  try StrGet(S, 4); except Print('past the end: ' + ExceptionToString(ExceptionType, ExceptionParam)); end;
  Print(IntToStr(VarType(V)) + ' ' + IntToStr(varEmpty));
  V := 5; if VarType(V) = varInteger then Print('integer');
  V := 5000000000; if VarType(V) = varInt64 then Print('int64');
  V := 2.5; if VarType(V) = varDouble then Print('double');
  V := W; if VarType(V) = varOleStr then Print('wide');
  V := S; if VarType(V) = varString then Print('string');
end.)"_s << uR"([   ab][ab  ][007][abcdef]
00ёж ---==
aXc c ж
ёЖ
past the end: Out Of Range
0 0
integer
int64
double
wide
string)"_s;
    QTest::newRow("exception kind, parameter and text") << uR"(var Z: Integer; A: array of Integer;
procedure Show;
begin
  Print(IntToStr(Ord(ExceptionType)) + ' [' + ExceptionParam + '] ' + ExceptionToString(ExceptionType, ExceptionParam));
end;
begin
  try RaiseException(erCustomError, 'custom'); except Show; end;
  try RaiseException(erException, 'general'); except Show; end;
  try Z := 1 div Z; except Show; end;
  try A[1] := 0; except Show; end;
  try StrToInt('x'); except Show; end;
  Print(ExceptionToString(erNoError, '') + '|' + ExceptionToString(erCouldNotCallProc, 'P') + '|' + ExceptionToString(erOutOfMemory, ''));
end.)"_s << uR"(24 [custom] custom
20 [general] Exception: general
15 [] divide by Zero
10 [] Out Of Range
20 ['x' is not a valid integer value] Exception: 'x' is not a valid integer value
No Error|Could not call proc (P)|Out Of Memory)"_s;
    QTest::newRow("format") << uR"(begin
  Print(Format('%d|%5d|%-5d|%.3d|%x|%.4x|%u', [42, 42, 42, 7, 255, 255, 7]));
  Print(Format('%s|%6s|%-6s|%.2s|%1:s %0:s', ['ab', 'cd', 'ef', 'ghij']));
  Print(Format('%f|%.1f|%8.3f|%.0f|%n', [3.14159, 2.25, -2.5, 2.5, 1234567.891]));
  Print(Format('%*d|%-*d|%.*f', [5, 1, 4, 2, 2, 1.005]));
  Print(Format('%g|%g|%.3g|%.2e', [1.5, 123456.0, 3.14159, -0.5]));
  Print(Format('%.3g|%.5g|%.3g|%.3g|%.4g|%.2g|%g|%g|%g', [123456.0, 1234.5678, 999.9, 0.000012345, -99999.0, 0.05, 0.0000012345, 1e20, 0.0]));
  Print(Format('100%% %s', ['done']));
  Print(Format('%s=%d', ['x', -12]));
end.)"_s << uR"(42|   42|42   |007|FF|00FF|7
ab|    cd|ef    |gh|cd ab
3.14|2.3|  -2.500|3|1,234,567.89
    1|2   |1.01
1.5|123456|3.14|-5.0E-001
1.23E5|1234.6|1E3|0.0000123|-1E5|0.05|1.2345E-6|1E20|0
100% done
x=-12)"_s;
    QTest::newRow("typecasts and characters") << uR"(var C: Char; W: WideChar; I: Integer; B: Byte; S: string;
begin
  C := 'A';
  Print(IntToStr(Integer(C)) + ' ' + IntToStr(Ord(C)) + Char(66) + Chr(67));
  Print(IntToStr(Cardinal(-1)) + ' ' + IntToStr(Byte(300)) + ' ' + IntToStr(ShortInt(200)));
  W := WideChar($0416); Print(W + IntToStr(Ord(W)));
  I := Ord('z') - Ord('a'); Print(IntToStr(I));
  B := Ord('0') + 5; Print(Chr(B));
  S := 'abc'; S[2] := 'X'; Print(S + S[1] + S[3]);
  C := Succ(C); Print(C);
  Inc(C, 2); Print(C);
  if C > 'B' then Print('ordered');
  S := C + C; Print(S);
end.)"_s << uR"(65 65BC
4294967295 44 -56
Ж1046
25
5
aXcac
B
D
ordered
DD)"_s;
    QTest::newRow("constants, globals and case-insensitivity")
        << uR"(const Prefix = 'img_'; Count = 3 * 4; Sep: string = '-'; Big = Count * 1000;
var gI: Integer; gS: string; gB: Boolean; gD: Double;
BEGIN
  print(prefix + inttostr(COUNT) + Sep + IntToStr(Big));
  if (gI = 0) and (gS = '') and not gB and (gD = 0) then Print('zeroed');
  { brace comment } (* paren comment *) // line comment
  Print(IntToStr(High(Integer)) + ' ' + IntToStr(Low(Integer)) + ' ' + IntToStr(High(Byte)) + ' ' + IntToStr(SizeOf(Integer)));
end.)"_s << uR"(img_12-12000
zeroed
2147483647 -2147483648 255 4)"_s;
    QTest::newRow("renaming idioms") << uR"(var FileName, Base, Ext: WideString; I, P: Integer;
begin
  FileName := 'My Holiday Photo.JPEG';
  P := 0;
  for I := Length(FileName) downto 1 do if FileName[I] = '.' then begin P := I; Break; end;
  Base := Copy(FileName, 1, P - 1); Ext := Copy(FileName, P, Length(FileName));
  for I := 1 to Length(Base) do if Base[I] = ' ' then Base[I] := '_';
  FileName := LowerCase(Base) + AnsiLowerCase(Ext);
  Print(FileName);
  Print(Format('%.3d_%s', [7, FileName]));
end.)"_s << uR"(my_holiday_photo.jpeg
007_my_holiday_photo.jpeg)"_s;
    QTest::newRow("variants, sets of characters, wrapping products and var arrays")
        << uR"(var W: WideString; V, V2: Variant; C: Cardinal; L: Int64; A: TStringsArray; I: Integer; B: Boolean; S: string;
procedure Fill(var Arr: TStringsArray; N: Integer); var K: Integer; begin SetLength(Arr, N); for K := 0 to N - 1 do Arr[K] := IntToStr(K); end;
begin
  W := 'Hello';
  if W[1] in ['A'..'Z'] then Print('upper first');
  Print(Format('%s has %d chars, %s', [W, Length(W), 'ok']));
  V := 2; V2 := 3.5; Print(FloatToStr(V * V2));
  C := $FFFFFFFF; Print(IntToStr(C));
  L := 3000000000 * 3; Print(IntToStr(L));
  I := 65536; I := I * 65536; Print(IntToStr(I));
  Fill(A, 3); Print(A[2] + IntToStr(Length(A)));
  B := not (1 = 2); if B then Print('not ok');
  S := 'a'#0'b'; Print(IntToStr(Length(S)));
  if 'abc' < 'abd' then Print('less');
  I := 0; repeat Inc(I); if I = 5 then Break; until False; Print(IntToStr(I));
  Print(IntToStr(Ord(High(Char))) + ' ' + IntToStr(Ord(W[2])));
  Print(IntToStr(Round(1e10)));
  Print(Copy(W, 2));
  W[1] := WideChar(1046); Print(W);
  Print(IntToStr(Trunc(7 / 2)) + FloatToStr(Int(3.9)));
  Print(IntToStr(StrToInt('-2147483648')));
  Print(IntToStr(-2147483648));
  Print(IntToStr(Abs(-5)) + IntToStr(Sqr(7)) + IntToStr(Pred(10)));
end.)"_s << uR"(upper first
Hello has 5 chars, ok
7
4294967295
9000000000
0
23
not ok
3
less
5
255 101
10000000000
ello
Жello
33
-2147483648
-2147483648
5499)"_s;
    QTest::newRow("records by value and by reference, array results, shifts and rounding")
        << uR"(type TRec = record A: Integer; L: array[0..2] of Integer; end;
  TArr = array of Integer;
var R, R2: TRec; X: TArr; I, J: Integer; S: string; L64: Int64; C: Char; D: Double;
procedure Modify(Rv: TRec); begin Rv.A := 99; Rv.L[1] := 99; end;
procedure ModifyVar(var Rv: TRec); begin Rv.A := 77; Rv.L[1] := 77; end;
function MakeArr(N: Integer): TArr; var K: Integer; begin SetLength(Result, N); for K := 0 to N - 1 do Result[K] := K * K; end;
begin
  R.A := 1; R.L[1] := 2; Modify(R);
  Print(IntToStr(R.A) + ' ' + IntToStr(R.L[1]));
  ModifyVar(R); Print(IntToStr(R.A) + ' ' + IntToStr(R.L[1]));
  R2 := R; R2.L[2] := 5; Print(IntToStr(R.L[2]) + IntToStr(R2.L[2]));
  X := MakeArr(5); Print(IntToStr(X[4]) + ' ' + IntToStr(Length(X)));
  L64 := 1; L64 := L64 shl 40; Print(IntToStr(L64));
  I := -5;
  case I of -10..-1: Print('negative'); 0: Print('zero'); end;
  S := ''; for C := 'a' to 'e' do S := S + C; Print(S);
  I := 0; J := 0; repeat Inc(I); if Odd(I) then Continue; Inc(J); until I >= 10; Print(IntToStr(J));
  D := 2; D := D / 3; Print(Format('%.4f', [D]));
  Print(IntToStr(Ord('A') shl 2) + ' ' + IntToStr($FF shr 4) + ' ' + IntToStr(-16 div 3) + ' ' + IntToStr(-16 mod 3));
  S := 'abc'; if (S[1] = 'a') and (S <> 'abd') and ('b' < S[3]) then Print('chars');
  Print(IntToStr(Length(IntToStr(-12345))) + Copy('hello', 2, 3) + StringOfChar('-', 2));
  I := 10; while I > 0 do begin I := I - 3; if I = 4 then Break; end; Print(IntToStr(I));
  Print(UpperCase(Format('%s-%d', ['x', 3])));
  Print(IntToStr(Round(-0.5)) + IntToStr(Round(0.5)) + IntToStr(Round(1.5)) + IntToStr(Trunc(0.99)));
end.)"_s << uR"(1 2
77 77
05
16 5
1099511627776
negative
abcde
5
0.6667
260 15 -5 -1
chars
6ell--
4
X-3
0020)"_s;
    QTest::newRow("finally runs on Exit, Continue and errors; a handler may raise again")
        << uR"(var Log: string;
function F(N: Integer): Integer;
begin
  Result := 0;
  try
    if N = 0 then Exit;
    Result := 10 div N;
  finally
    Log := Log + 'f' + IntToStr(N) + ' ';
  end;
  Result := Result + 1;
end;
procedure G;
begin
  try
    F(0);
    F(2);
    RaiseException(erCustomError, 'boom');
  except
    Log := Log + 'caught:' + GetExceptionMessage + ' ';
  end;
end;
var I: Integer;
begin
  Print(IntToStr(F(0)) + ' ' + IntToStr(F(5)));
  G;
  for I := 1 to 3 do begin
    try
      if I = 2 then Continue;
      Log := Log + 'i' + IntToStr(I) + ' ';
    finally
      Log := Log + 'end' + IntToStr(I) + ' ';
    end;
  end;
  try
    try
      RaiseException(erCustomError, 'inner');
    except
      Log := Log + 'h1 ';
      RaiseException(erCustomError, 'second');
    end;
  except
    Log := Log + 'h2:' + GetExceptionMessage;
  end;
  Print(Log);
end.)"_s << uR"(0 3
f0 f5 f0 f2 caught:boom i1 end1 end2 i3 end3 h1 h2:second)"_s;
}

void TestScriptLanguage::scripts()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QString error;
    const QString output = runScript(source, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(output, expected);
}

// Where this dialect parts ways with the reference compiler: the dialect's output is expected,
// the reference's is noted beside each row.
void TestScriptLanguage::dialect_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    // reference: "0.00001 1000000000000000" (it switches to exponents later)
    QTest::newRow("FloatToStr switches to exponents below 1E-4 and from 1E15")
        << u"begin Print(FloatToStr(0.00001) + ' ' + FloatToStr(1e15) + ' ' + FloatToStr(0.0001)); end."_s
        << u"1E-5 1E15 0.0001"_s;
    // reference: "1.2345000000000000E+003" (17 digits of its 80-bit Extended)
    QTest::newRow("%e shows 15 significant digits")
        << u"begin Print(Format('%e', [1234.5])); end."_s << u"1.23450000000000E+003"_s;
    // reference: locals of simple types hold whatever the stack held
    QTest::newRow("locals start zeroed")
        << u"procedure P; var I: Integer; D: Double; B: Boolean; begin Print(IntToStr(I) + FloatToStr(D)); "
           u"if not B then Print('false'); I := 5; end;\n"
           "begin P; P; end."_s
        << u"00\nfalse\n00\nfalse"_s;
    // reference: counts the UTF-8 bytes of the source text (12) unless told its code page
    QTest::newRow("non-Latin literals count characters")
        << u"begin Print(IntToStr(Length('Привет'))); end."_s << u"6"_s;
    // reference: a string[N] keeps at most N characters
    QTest::newRow("string[N] is an ordinary string")
        << u"var S: string[3]; begin S := 'abcdef'; Print(S); end."_s << u"abcdef"_s;
    // reference: 1E309 fits its 80-bit Extended
    QTest::newRow("Extended is a double: overflow is an error")
        << u"var E: Extended; begin E := 1e308; E := E * 10; end."_s << u"ERROR"_s;
}

void TestScriptLanguage::dialect()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QString error;
    const QString output = runScript(source, &error);
    if (expected == u"ERROR"_s) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(output, expected);
}

QTEST_GUILESS_MAIN(TestScriptLanguage)
#include "TestScriptLanguage.moc"

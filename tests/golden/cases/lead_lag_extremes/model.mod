// Leads and lags at the ends of the range of int, the longest lag kept
// at -2147483647; the offsets written from them do not wrap around.
var y1 y2;
varexo e;
varrecur z;
model;
y1 = e(-2147483648) + e(- -2147483648) + z(-2147483648) + z(2147483647);
do i = -2147483648 to -2147483648;
y2 = e(-i) + z(i);
endo;
end;

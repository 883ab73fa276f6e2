// Leads and lags beyond the range of int stop at its ends, the longest
// lag at -2147483647; the offsets written from them do not wrap around.
var y1 y2;
varexo e;
varrecur z;
model;
y1 = e(-99999999999) + e(- -99999999999) + z(-99999999999) + z(99999999999);
do i = -99999999999 to -99999999999;
y2 = e(-i) + z(i);
endo;
end;

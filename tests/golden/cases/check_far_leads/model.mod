// Leads and lags beyond 1000 periods, written in one piece, written apart, on a shock and given by a loop index; 1000 either way is still quiet.
var y x;
varexo e;
model;
y = y(+1000) + y(-1000) + y(+1001) + y(-2000) + y(- 1500) + e(3000);
do i = 1001 to 1001;
  x = y(i) + y(-i) + x(-1);
endo;
end;

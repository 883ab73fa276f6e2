// An undeclared name followed by a lead or lag in parentheses (a number or a loop index) is copied as a call, and the lead drops out of the incidence; calls with other arguments, GAUSS's functions, GAUSS's pi and the leads of variables stay quiet.
var y c1 c2;
varexo e;
model;
y = cc(+1) + cc(-1) + cc(1) + cc ( - 2 ) + exp(y) + f(2*c1) + g(c2(-1)) + pi*PI;
do i = 1 to 2;
  c$i = y(-i) + dd(i) + dd(-i) + ee(j) + exp(i) + e;
endo;
end;
initval;
y = cc(1) + ln(2) + EXP (1);
c1 = 1;
c2 = 1;
e = 0;
end;

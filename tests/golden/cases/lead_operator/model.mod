// One operator character may stand between '(' and a lead or lag: a minus
// makes it a lag, any other is passed over. On a '#' line a blank is such a
// character, and ',', ':' and '=' are operators there too.
var x1 x2 y;
varexo e;
model;
#a = y( -1) + y( 1) + e(:1);
#b = y(,1)*y(=1)*e(^2);
y = y(*1) + y(^2) + e(- 1) + a*b;
do i = 1 to 2;
x$i = x$i(*1) + y(*i) + y(-i);
endo;
end;

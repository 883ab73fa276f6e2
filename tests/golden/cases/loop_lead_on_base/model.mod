// The lead or lag written after an indexed name counts in the bounds of the
// exogenous variables as well as for the variable built, also when that
// variable is recursive: the shock offsets in _ff follow those bounds.
var x1 x2 y;
varexo e;
varrecur r1;
parameters a;
model;
do i = 1 to 2;
x$i = x$i(-1) + e;
endo;
y = a*sum(i = 1 to 1: r$i(+2)) + e;
end;

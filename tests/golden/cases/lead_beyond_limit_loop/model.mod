// A loop index given as a lead ends the run at the pass that gives it:
// 99999 and 100000 pass, 100001 does not.
var y;
varexo e;
model;
do i = 99999 to 100001;
y = e(i);
endo;
end;

// A variance target that names a parameter, like one that names a shock,
// writes nothing and reports nothing.
var y;
varexo e;
parameters a;
model;
y = a*y(-1) + e;
end;
calib_var;
a = 0.5;
a(2) = 0.1;
y = 0.01;
e = 1;
end;
calib;

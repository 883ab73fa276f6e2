// A parameter or a '#' definition named as the generated program names its own globals, the residual procedures' y and z, or a GAUSS word it writes; other names, and variables of any kind, stay quiet.
var y k;
varexo _it;
parameters z _ex Ones zeta;
z = 1; _ex = 2; Ones = 3; zeta = 4;
model;
# _y = k(-1)
# zk = zeta
y = z*_ex*Ones*_y*zk + _it;
k = y;
end;

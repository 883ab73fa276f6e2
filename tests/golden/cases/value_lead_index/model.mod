// A loop index written as a lead in a value expression, where no loop
// resolves it, plays no part: the variable is written as itself. A bare
// index there is still reported and left out.
var y k;
varexo e;
parameters a;
model;
y = a*k(-1) + e + sum(i = 1 to 2: a);
k = y;
end;
initval;
y = 1 + k(i);
k = y(-i) + a(i);
e = k(i) + i;
end;
shocks;
var e; stderr 0.1*y(i);
var e = k(+i);
var e, e = y(i);
end;
optim_weights;
y k(i);
end;
calib_var;
y = k(i);
y, k = y(i);
end;

var y; // Deterministic shocks over single periods and ranges.
varexo u e;
parameters rho;
periods 20;
model;
y = rho*y(-1) + e(-2) + u(+1);
end;
shocks;
/* first entry */
var e;
periods 1 2:4 7;
values 0.1 0.2 -3;
/* second entry */
var u;
periods 1:5 10 8:6 3:0;
values (0.1*2) (sum(i = 1 to 2: 0.01)) (0.3) (1);
end;
mshocks;
var e;
periods 1 2:4;
values 0.1 0.2;
var u; periods 12; values (1.5);
end;

var y; // Variables declared after the model block are reported.
varexo e;
model;
y = y(-1) + e;
end;
varexo late;
initval;
late = 1;
y = late + 1;
end;
shocks;
var late;
periods 1;
values 0.1;
var late;
stderr 0.01;
var e, late = 0.1;
var e = 0.2;
end;

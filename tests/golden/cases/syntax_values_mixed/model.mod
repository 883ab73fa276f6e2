var y; // A value list mixing numbers and (expressions) is an error.
varexo e;
parameters a;
model;
y = e;
end;
shocks;
var e;
periods 1 2;
values 0.1 (a);
end;

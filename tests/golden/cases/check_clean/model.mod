// --check of a model without mistakes: nothing printed, status 0, no file written.
var y k;
varexo e;
parameters a;
a = 0.3;
model;
# kk = k(-1)
y = a*kk + e;
k = exp(y);
end;
initval;
y = 1;
k = 1;
e = 0;
end;
steady;

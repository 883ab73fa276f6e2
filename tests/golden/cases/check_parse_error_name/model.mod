// A parse error names the token it found: here a name of an optim_weights entry that is not declared.
var y;
varexo e;
model;
y = e;
end;
optim_weights;
y 1;
yy 2;
end;

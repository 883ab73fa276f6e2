// A statement keyword read as a declared name or a name of a command's list: the ';' before it may be missing.
var y;
varexo e
parameters a;
model;
y = a*e;
end;
initval;
y = 1;
end;
rplot y
steady;

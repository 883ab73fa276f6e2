// A name that a loop head turns into its index is no undeclared name; a later loop over the same index takes back nothing else: the warning of the initval block stays.
var y;
varexo e;
model;
y = e;
end;
initval;
y = sum(j = 1 to 2: j);
end;
endval;
y = sum(j = 1 to 2: j);
e = 0;
end;

var y c; // A variable given two values; a block without warning.
varexo e;
model;
y = c + e;
c = y(-1);
end;
// y twice: e is still without a value
initval;
y = 1;
y = 2;
c = 3;
end;
// every variable given a value: no warning
endval;
e = 0;
c = 1;
y = 1;
end;

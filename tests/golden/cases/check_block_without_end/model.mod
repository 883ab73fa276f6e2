// A statement keyword inside a block whose 'end;' is missing: the model block takes initval and its lines for equations, and the finding names the block and the line it opened on.
var y k;
varexo e;
model;
y = k(-1) + e;
k = y;
initval;
y = 1; k = 1; e = 0;
end;
steady;

// A statement keyword with a letter added is read as the keyword followed by a name: the check asks whether the keyword is meant, at the word.
var y k;
varexo e;
periods 20;
model;
y = k(-1) + e;
k = y;
end;
initval;
y = 1; k = 1; e = 0;
end;
simull;

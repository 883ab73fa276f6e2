var y k; // The worked example of the user's guide.
varexo e;
parameters a;
a = 0.3;
model;
y = a*k(-1) + e;
k = y;
end;
initval;
y = 1;
k = 1;
end;
steady;

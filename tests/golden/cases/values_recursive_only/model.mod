var y; // Recursive variables are not asked for a value.
varrecur r s;
model;
y = 1;
end;
initval;
s = 2;
r = y;
end;

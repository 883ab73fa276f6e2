var y;
varrecur r s;
model;
y = 1;
end;
initval;
s = 2;
r = y;
end;

var y;
model;
y = 1;
end;
var z;
model;
z = y;
end;

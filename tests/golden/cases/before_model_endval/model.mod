var y;
varexo e;
endval;
y = 1;
end;
model;
y = e;
end;

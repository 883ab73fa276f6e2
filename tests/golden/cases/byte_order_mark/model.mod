var y k; // a UTF-8 byte-order mark before the first statement is skipped
varexo e;
model;
y = k(-1) + e;
k = y;
end;
﻿ = 1;
